/*
 * Lists a client's filed accounts, opens the summary of the one selected and carries out what was
 * chosen there. ViewPastAccounts picks the client, then runs the list dialog in a loop with a new
 * logic object each round, so the account file is loaded and listed again after a deletion, a
 * reprint or Back. The list's text doubles as its data: FiledLine writes the record number into a
 * line and ListedAccountNumber reads it back from the selected one. The chosen record travels in
 * program.account, which the summary and the reprint use, while deletion goes by number.
 */
#include "accounts/past_accounts.h"

#include <ctime>

#include "accounts/account_files.h"
#include "accounts/account_pages.h"
#include "accounts/issue_dialog_ids.h"
#include "app/state/program.h"
#include "clients/pick_client.h"
#include "printing/print_job.h"
#include "store/format_text.h"
#include "store/text_helpers.h"

namespace pawlodge {

namespace {

constexpr std::string_view kRecordMarker = "Rec No. ";
constexpr std::string_view kNoLineText = "You have not selected a line!";
constexpr std::string_view kNoLineCaption = "Selection Error";

std::string FiledLine(const AccountRecord& a) {
    const auto saved = static_cast<std::time_t>(a.savedAt);
    std::tm local{};
    // localtime_r gives null for a time it cannot convert; the zeroed tm then keeps the fields
    // below defined, though they form no real date.
    if (::localtime_r(&saved, &local) == nullptr) {
        local = std::tm{};
    }
    // tm_mon counts from 0 and tm_year from 1900, so March 2024 (2 and 124) prints as month 03 and
    // year 24.
    return FormatText("   Rec No. %d - in: %s out: %s      (Filed %02d/%02d/%02d at %d:%d)",
                      a.accountNumber, a.arrivalDate.c_str(), a.departureDate.c_str(),
                      local.tm_mday, local.tm_mon + 1, local.tm_year + 1900 - 2000, local.tm_hour,
                      local.tm_min);
}

// "This Client's Accounts" of the current client. `action` and `number` say
// what the person chose in the summary; the working account then holds the
// account chosen.
class ClientAccountsLogic : public DialogLogic {
  public:
    explicit ClientAccountsLogic(Program& program) : program_(program) {}

    void Open(Form& form) override {
        using namespace client_accounts_dialog;
        const Loaded<AccountFile> loaded =
            LoadAccountFile(program_.files, program_.dataDirectory, program_.currentStem);
        // The notice carries no record number, so asking for a summary of it ends in the same
        // refusal as a blank line.
        if (!loaded.ok()) {
            form.SetLines(kList, {std::string(kNoAccountFileLine)});
            return;
        }
        program_.accountFile = loaded.record;
        form.SetTitle(kClientAccountsTitle);
        form.SetLines(kList, ClientAccountsLines(program_.accountFile));
    }

    void Press(Form& form, int id) override {
        using namespace client_accounts_dialog;
        if (id == kShowSummary) {
            ShowSummary(form);
        } else if (id == kClose) {
            // None is the action that makes ViewPastAccounts leave its loop.
            action = PastAccountAction::None;
            form.Close(kClose);
        }
    }

    PastAccountAction action = PastAccountAction::None;
    std::int32_t number = 0;

  private:
    void ShowSummary(Form& form) {
        using namespace client_accounts_dialog;
        const int line = form.Selection(kList);
        const std::vector<std::string> lines = form.Lines(kList);
        // The index is checked here because it is used as a subscript just below.
        if (line < 0 || line >= static_cast<int>(lines.size())) {
            RefuseSelection();
            return;
        }
        const std::int32_t selected = ListedAccountNumber(lines[static_cast<std::size_t>(line)]);
        LoadAccounts(program_, program_.currentStem);
        const AccountRecord* found = nullptr;
        for (const AccountRecord& slot : program_.accountFile.slots) {
            // Unused slots hold number 0, so without the test for 0 a line that names no account
            // would match one of them.
            if (selected != 0 && slot.accountNumber == selected) {
                found = &slot;  // the last such slot wins
            }
        }
        if (found == nullptr) {
            // A blank or total line names no account: nothing to summarise.
            RefuseSelection();
            return;
        }
        action = PastAccountAction::None;
        number = selected;
        // The record is copied before the summary runs, because RunAccountSummary works on
        // program.account and the reprint later prints from it.
        program_.account = *found;
        action = RunAccountSummary(program_);
        // The list closes whatever the summary returned; ViewPastAccounts reads `action` and
        // `number` once RunDialog is back.
        form.Close(kShowSummary);
    }

    void RefuseSelection() {
        program_.Message(kNoLineText, kNoLineCaption, MessageButtons::Ok, MessageIcon::Exclamation);
    }

    Program& program_;
};

// Relies on ShowSummary having left the chosen record in program.account. The standard extra comes
// from that stored account, not from the current rates.
void ReprintPastAccount(Program& program) {
    ComposeClientsAccount(program, StoredStandardExtra(program.account));
    PrintPageJob(program.printing, program.printer(), kPastAccountJob, true);
}

}  // namespace

std::vector<std::string> ClientAccountsLines(const AccountFile& file) {
    std::vector<std::string> lines;
    float total = 0.0f;
    bool any = false;
    for (const AccountRecord& slot : file.slots) {
        // Number 0 marks an unused slot, which gives no line and adds nothing to the total.
        if (slot.accountNumber == 0) {
            continue;
        }
        lines.push_back(FiledLine(slot));
        total += slot.finalBalance;
        any = true;
    }
    lines.emplace_back(" ");
    if (any) {
        lines.push_back(FormatText("Total \xA3 %.02f,", static_cast<double>(total)));
    } else {
        lines.emplace_back(kNoAccountsLine);
    }
    return lines;
}

std::int32_t ListedAccountNumber(const std::string& line) {
    const std::size_t at = line.find(kRecordMarker);
    // For "   Rec No. 12 - in: ..." the marker is found at 3 and is 8 characters long, so the text
    // read as a number starts at 11 with "12 - in: ...".
    return TextToInteger(at == std::string::npos
                             ? std::string_view(line)
                             : std::string_view(line).substr(at + kRecordMarker.size()));
}

void ViewPastAccounts(Program& program) {
    // Cleared before the client is picked, so a cancelled pick leaves no earlier account as the
    // working one.
    program.account = AccountRecord{};
    if (!PickClient(program, kTaskCodeMakeNotes)) {
        return;
    }
    for (;;) {
        // A new object starts with action None, so a dialog that ends without a summary also ends
        // the command.
        ClientAccountsLogic logic(program);
        RunDialog(program.desk(), client_accounts_dialog::kId, logic);
        switch (logic.action) {
            case PastAccountAction::Delete:
                DeleteAccount(program, program.currentStem, logic.number);
                break;
            case PastAccountAction::Print:
                ReprintPastAccount(program);
                break;
            case PastAccountAction::Back:
                break;
            case PastAccountAction::None:
                return;
        }
    }
}

}  // namespace pawlodge
