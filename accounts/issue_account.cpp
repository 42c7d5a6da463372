/*
 * Takes an account from the choice of client to the stored record, with program.account as the
 * working copy that the steps share. IssueAccount clears the working state, has PrepareAccount
 * repeat the preparation dialog until any similar stored account is dealt with, and then prints.
 * The receipt counter, the account file and the client index are changed after printing has
 * succeeded, so leaving at an earlier step uses up no number and stores no account.
 */
#include "accounts/issue_account.h"

#include <optional>

#include "accounts/account_files.h"
#include "accounts/account_pages.h"
#include "accounts/account_preparation.h"
#include "accounts/account_settings_dialogs.h"
#include "accounts/issue_dialog_ids.h"
#include "app/state/program.h"
#include "clients/auto_memo_check.h"
#include "clients/pick_client.h"
#include "printing/print_job.h"
#include "store/format_text.h"

namespace pawlodge {

namespace {

constexpr std::string_view kDiagnosticText = "Stage 'CMAC-4' Completed";
constexpr std::string_view kDiagnosticCaption = "Finding Error";

class ComplicationLogic : public DialogLogic {
  public:
    explicit ComplicationLogic(std::string text) : text_(std::move(text)) {}
    void Open(Form& form) override { form.SetText(complication_dialog::kText, text_); }
    void Press(Form& form, int id) override {
        using namespace complication_dialog;
        // Other control ids are ignored, so the question stays open until one of the three buttons
        // is pressed.
        if (id == kYes || id == kNo || id == kGoBack) {
            form.Close(id);
        }
    }

  private:
    std::string text_;
};

// Runs the preparation dialog until the account is accepted and the question
// about a similar account is settled. False when the person cancelled.
// `substitute` tells whether the account replaces the newest stored one.
bool PrepareAccount(Program& program, bool& substitute) {
    // Declared outside the loop so that the entries survive a GoBack and the dialog reopens with
    // them.
    PreparationEntries entries;
    for (;;) {
        if (!RunAccountPreparation(program, entries)) {
            return false;
        }
        // The search below looks in program.accountFile, so the current client's accounts must be
        // loaded first.
        LoadAccounts(program, program.currentStem);
        const AccountRecord* similar = FindSimilarAccount(program.accountFile, program.account);
        if (similar == nullptr) {
            substitute = false;
            return true;
        }
        // A copy, so that the question and the number taken over below do not depend on the
        // account file in memory staying unchanged.
        const AccountRecord stored = *similar;
        switch (AskAboutSimilarAccount(program, stored)) {
            case SimilarAccountAnswer::Substitute:
                // The replacement takes over the old number. With 1005 proposed and 1003 stored,
                // the account becomes 1003, IssueAccount sees that 1005 was not used, and the
                // counter does not move.
                program.account.accountNumber = stored.accountNumber;
                substitute = true;
                return true;
            case SimilarAccountAnswer::KeepBoth:
                substitute = false;
                return true;
            case SimilarAccountAnswer::GoBack:
                // Back to the dialog as it was left; nothing stored, no number used.
                continue;
        }
    }
}

}  // namespace

SimilarAccountAnswer AskAboutSimilarAccount(Program& program, const AccountRecord& stored) {
    const AccountRecord& a = program.account;
    ComplicationLogic logic(FormatText(
        "This account No.%d (Arrival Date %s, Depart date %s) looks very similar to a previous "
        "account Numbered %d (Arrival date %s, Depart date %s.\nDo you wish to substitute this "
        "account for the ealier record?\n\nUnless there is good reason for holding both these "
        "similar accounts you should answer 'YES'",
        a.accountNumber, a.arrivalDate.c_str(), a.departureDate.c_str(), stored.accountNumber,
        stored.arrivalDate.c_str(), stored.departureDate.c_str()));
    switch (RunDialog(program.desk(), complication_dialog::kId, logic)) {
        case complication_dialog::kYes:
            return SimilarAccountAnswer::Substitute;
        case complication_dialog::kGoBack:
            return SimilarAccountAnswer::GoBack;
        // No, like any other way the dialog may close, keeps both accounts, so a stored account is
        // replaced on an explicit Yes alone.
        default:
            return SimilarAccountAnswer::KeepBoth;
    }
}

bool PrintIssuedAccount(Program& program) {
    // Worked out once, so both sheets show the same standard extra.
    const StandardExtraCharge extra = IssuedStandardExtra(program);
    const bool omitTopSheet = program.account.omitTopSheet != 0;
    if (!omitTopSheet) {
        ComposeClientsAccount(program, extra);
        if (!PrintPageJob(program.printing, program.printer(), kClientsAccountJob,
                          NormalShowDialog(program.printing))) {
            return false;
        }
    }
    if (program.account.omitCopy == 0) {
        ComposeAccountCopy(program, extra);
        if (!PrintPageJob(program.printing, program.printer(), kAccountCopyJob,
                          omitTopSheet && NormalShowDialog(program.printing))) {
            return false;
        }
    }
    // Also reached when both sheets are omitted: nothing is printed, yet the result is true and
    // IssueAccount stores the account.
    return true;
}

void IssueAccount(Program& program) {
    program.standardExtraCharged = StandardExtraDefined(program.rates);
    program.taskCode = kTaskCodeIssueAccount;
    const std::optional<ClientNameEntry> name = EnterClientName(program, kTaskCodeIssueAccount);
    if (!name) {
        return;
    }
    // The stay, the matches and the account left from an earlier command are cleared before the
    // search, so they cannot mix with the new client's.
    program.currentStay = CurrentStay{};
    program.matchTable.rows.clear();
    program.account = AccountRecord{};
    SearchClients(program, *name);
    // Kept in a local because preparation may change the number in program.account; the comparison
    // further down tells whether the proposed one was used.
    const std::int32_t proposed = ProposedAccountNumber(program.clientIndex);
    program.account.accountNumber = proposed;
    if (!ChooseClient(program, *name)) {
        return;
    }
    CheckAutoMemo(program);

    bool substitute = false;
    if (!PrepareAccount(program, substitute)) {
        return;
    }
    const bool numberUsed = program.account.accountNumber == proposed;
    if (!PrintIssuedAccount(program)) {
        return;
    }
    if (numberUsed) {
        // Advanced in memory before SaveClientIndex writes the index. A substituted or otherwise
        // different number leaves the counter alone, though the index is still saved.
        AdvanceReceiptCounter(program.clientIndex);
    }
    StoreAccount(program, substitute);
    SaveClientIndex(program.files, program.dataDirectory, program.clientIndex);
    if (program.diagnosticsSwitch) {
        program.Message(kDiagnosticText, kDiagnosticCaption);
    }
}

}  // namespace pawlodge
