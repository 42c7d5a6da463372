// "Account Summary": one past account as a list of lines, and the choice of
// what to do with it.
#include "accounts/account_pages.h"
#include "accounts/issue_dialog_ids.h"
#include "accounts/past_accounts.h"
#include "app/state/program.h"
#include "store/format_text.h"

namespace pawlodge {

namespace {

constexpr std::string_view kSixteenBitMark = "9999.99";

double D(float value) {
    return static_cast<double>(value);
}

// Shows the working account read-only and closes with the id of the pressed button, which
// RunAccountSummary turns into an action.
class AccountSummaryLogic : public DialogLogic {
  public:
    explicit AccountSummaryLogic(const Program& program) : program_(program) {}

    void Open(Form& form) override {
        form.SetLines(account_summary_dialog::kList,
                      AccountSummaryLines(program_, program_.account));
    }

    void Press(Form& form, int id) override {
        using namespace account_summary_dialog;
        if (id == kDelete || id == kPrint || id == kReturn) {
            form.Close(id);
        }
    }

  private:
    const Program& program_;
};

}  // namespace

// Builds the lines from three sources: the amounts and dates come from the account, the name from
// the current client record, and the wording from the current rates. program.clientRecord must
// therefore already be the client who owns the account, and a later change of the rates, such as
// charging per day, also changes how older accounts read.
std::vector<std::string> AccountSummaryLines(const Program& program, const AccountRecord& a) {
    const ClientRecord& client = program.clientRecord;
    const RateTable& rates = program.rates;
    const char sym = a.currencySymbol;
    std::vector<std::string> lines;
    lines.emplace_back(" ");
    lines.push_back(FormatText("%s %s %s\tReceipt No. %d", client.style.c_str(),
                               client.firstName.c_str(), client.surname.c_str(), a.accountNumber));
    lines.emplace_back(" ");
    lines.push_back(FormatText("Arrived: %s\tLeft:  %s  (%d %s)", a.arrivalDate.c_str(),
                               a.departureDate.c_str(), a.totalDays,
                               rates.chargePerDay == 1 ? "days" : "nights"));
    lines.emplace_back(" ");
    lines.emplace_back("Cats:");
    // Unused cat places hold empty names and are skipped, so the list has no gaps.
    for (const std::string& name : a.boardedCatNames) {
        if (!name.empty()) {
            lines.push_back("    " + name);
        }
    }
    lines.emplace_back(" ");
    // Gross and net board appear together with the discount; without a discount the board charge
    // gets no line of its own.
    if (a.discountPercent > 0.0f) {
        lines.push_back(FormatText("Gross Board:  %c %.02f", sym, D(a.boardCharge)));
        lines.push_back(FormatText("Discount (%s) at %.2f%% = %c %.02f", a.discountText.c_str(),
                                   D(a.discountPercent), sym, D(a.discountAmount)));
        lines.push_back(FormatText("Net Board:  %c %.02f", sym, D(a.netBoard)));
    }
    if (a.extrasAmount > 0.0f) {
        lines.push_back(
            FormatText("Extras:  %s\t%c %.02f", a.extrasText.c_str(), sym, D(a.extrasAmount)));
    }
    // Whether the extra was charged, and how much, is read from the account, but its name is the
    // one set up now.
    const StandardExtraCharge extra = StoredStandardExtra(a);
    if (extra.charged) {
        lines.push_back(
            FormatText("%s: \t%c %.02f", rates.standardExtraName.c_str(), sym, D(extra.amount)));
    }
    if (a.creditAmount > 0.0f) {
        lines.push_back(
            FormatText("Credit:  %s\t%c %.02f", a.creditText.c_str(), sym, D(a.creditAmount)));
    }
    lines.emplace_back(" ");
    if (a.oldRate > 0.0f) {
        lines.push_back(FormatText("Original Rate: \xA3%.02f", D(a.oldRate)));
    }
    if (a.newRate > 0.0f) {
        lines.push_back(FormatText("Current Rate: \xA3%.02f", D(a.newRate)));
    }
    lines.emplace_back(" ");
    lines.push_back(FormatText("Final Balance:  %c %.02f", sym, D(a.finalBalance)));
    // Depends on the currency set now, not on the symbol stored with the account.
    if (rates.currency == kCurrencySterling) {
        lines.push_back(FormatText("\tEquivalent Euros = %.02f", D(a.euroEquivalent)));
        // The literal is split after \xA3 because a hex escape takes in every hex digit that
        // follows; joined up, the 1 would become part of the character code.
        lines.push_back(
            FormatText("\tExchange rate used: \xA3"
                       "1 = %dp",
                       a.euroPenceWhole));
    }
    // Accounts from the 16-bit files are recognised by their old rate charge. It is compared as
    // text with two decimals because a float cannot hold 9999.99 exactly, so comparing it with the
    // double 9999.99 would fail.
    if (FormatText("%.2f", D(a.oldRateCharge)) == kSixteenBitMark) {
        lines.emplace_back(" ");
        lines.emplace_back("            Abbreviated Data from 16-bit file");
    }
    return lines;
}

// Just reports the choice; deleting or printing is left to the caller. Return and any other
// closing id count as Back, so neither happens by default.
PastAccountAction RunAccountSummary(Program& program) {
    AccountSummaryLogic logic(program);
    switch (RunDialog(program.desk(), account_summary_dialog::kId, logic)) {
        case account_summary_dialog::kDelete:
            return PastAccountAction::Delete;
        case account_summary_dialog::kPrint:
            return PastAccountAction::Print;
        default:
            return PastAccountAction::Back;
    }
}

}  // namespace pawlodge
