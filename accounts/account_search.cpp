#include "accounts/account_search.h"

#include <algorithm>

#include "accounts/account_pages.h"
#include "accounts/issue_dialog_ids.h"
#include "app/state/program.h"
#include "store/format_text.h"
#include "store/text_helpers.h"

namespace pawlodge {

namespace {

constexpr std::string_view kNoDetailsText = "No Search details entered";
constexpr std::string_view kNoDetailsCaption = "Data Missing";
constexpr std::string_view kZeroText = "Zero is an illegal number for an account";
constexpr std::string_view kZeroCaption = "Data Error";
constexpr int kEmptyLinesBeforeNotFound = 5;

class AccountSearchLogic : public DialogLogic {
  public:
    explicit AccountSearchLogic(Program& program) : program_(program) {}

    void Open(Form& form) override { form.Show(kIdHelp, false); }

    void Press(Form& form, int id) override {
        using namespace account_search_dialog;
        if (id == kIdCancel) {
            form.Close(kIdCancel);
            return;
        }
        if (id != kIdOk) {
            return;
        }
        searchText = form.Text(kNumber).substr(0, kNumberLimit);
        if (searchText.empty()) {
            program_.Message(kNoDetailsText, kNoDetailsCaption);
            return;
        }
        if (TextToInteger(searchText) <= 0) {
            program_.Message(kZeroText, kZeroCaption);
            return;
        }
        form.Close(kIdOk);
    }

    std::string searchText;

  private:
    Program& program_;
};

class SearchResultsLogic : public DialogLogic {
  public:
    SearchResultsLogic(Program& program, int number) : program_(program), number_(number) {}

    void Open(Form& form) override {
        form.Show(kIdCancel, false);
        form.Show(kIdHelp, false);
        form.SetLines(account_search_results_dialog::kList, AccountSearchLines(program_, number_));
    }

    void Press(Form& form, int id) override {
        if (id == kIdOk || id == kIdCancel) {
            form.Close(id);
        }
    }

  private:
    Program& program_;
    int number_;
};

// The stem an account file is named after: its name without the extension.
// A stem may hold a full stop itself, so the extension is the part after the
// last one.
std::string StemOfAccountFile(const std::string& name) {
    const std::size_t dot = name.rfind('.');
    return dot == std::string::npos ? name : name.substr(0, dot);
}

void AddMatchLines(std::vector<std::string>& lines, const ClientRecord& client,
                   const AccountRecord& a) {
    lines.push_back(FullName(client));
    lines.push_back(FormatText("   Arrival: %s          Departure: %s", a.arrivalDate.c_str(),
                               a.departureDate.c_str()));
    lines.push_back(FormatText("   Account Total: %c%.2f", a.currencySymbol,
                               static_cast<double>(a.finalBalance)));
    lines.emplace_back("   cats:");
    // The cats the account charged, as it stored them: a cat that has left
    // since keeps its name here, though the client's slots have moved up.
    for (const std::string& name : BoardedCatNames(client, a)) {
        lines.push_back("      " + name);
    }
}

}  // namespace

std::vector<std::string> AccountSearchLines(Program& program, int number) {
    std::vector<std::string> lines;
    bool found = false;
    // Most files hold no such account: their numbers, read straight from the
    // bytes, tell so without decoding the ten accounts. The two buffers trade
    // places after each file read, so their room is used again.
    ReadResult read;
    std::string lastBytes;
    bool anyRead = false;
    for (const std::string& name : program.files.ListFiles(program.dataDirectory, "*.ACR")) {
        program.files.ReadFileInto(program.DataFile(name), AccountFile::kSize, read);
        if (!read.ok()) {
            continue;
        }
        const auto numbers = AccountNumbersOf(read.bytes);
        if (std::find(numbers.begin(), numbers.end(), number) != numbers.end()) {
            const AccountFile file = DecodeAccountFile(read.bytes);
            for (const AccountRecord& slot : file.slots) {
                if (slot.accountNumber != number) {
                    continue;
                }
                program.clientRecord =
                    LoadClientRecord(program.files, program.dataDirectory, StemOfAccountFile(name))
                        .record;
                AddMatchLines(lines, program.clientRecord, slot);
                found = true;
            }
        }
        lastBytes.swap(read.bytes);
        anyRead = true;
    }
    if (anyRead) {
        program.accountFile = DecodeAccountFile(lastBytes);
    }
    if (!found) {
        lines.insert(lines.end(), kEmptyLinesBeforeNotFound, std::string());
        lines.push_back(FormatText("   No account was found numbered %d", number));
    }
    return lines;
}

void FindNumberedAccount(Program& program) {
    AccountSearchLogic search(program);
    if (RunDialog(program.desk(), account_search_dialog::kId, search) != kIdOk) {
        return;
    }
    SearchResultsLogic results(program, TextToInteger(search.searchText));
    RunDialog(program.desk(), account_search_results_dialog::kId, results);
}

}  // namespace pawlodge
