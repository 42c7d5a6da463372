/*
 * Composes the Client's Account and its copy as lines of text, each with a layout code, in
 * program.printing.page. Both pages draw on the account, client, rates and establishment held by
 * the program, and take the standard extra as an argument: IssuedStandardExtra gives it for the
 * account in hand, StoredStandardExtra works it out from a saved record. Starting either page
 * empties the shared one, so the first must be used before the second is composed. Only the
 * Client's Account reads the euro rate from disk; the copy uses the rate in memory.
 */
#include "accounts/account_pages.h"

#include <algorithm>
#include <ctime>

#include "accounts/account_calculation.h"
#include "app/state/program.h"
#include "printing/colour_options.h"
#include "printing/print_page.h"
#include "store/dates.h"
#include "store/format_text.h"

namespace pawlodge {

namespace {

// Applies to the first line of names; the second takes all that remain.
constexpr int kNamesPerLine = 3;
// The euro sign as a single byte of Windows-1252, so it can be printed with %c.
constexpr char kEuroSign = '\x80';
constexpr std::string_view kChequesInRed = "**RED**";

// Layout codes of the Client's Account.
constexpr std::string_view kHeadingGap = "0b, 20, 150, 2, n, 000, C";
constexpr std::string_view kEstablishmentNameCode = "0b, 8, 50, 2, u, 000, C";
constexpr std::string_view kAccountNamesColour = "5b, 8, 0, 3, n, 009, C";
// Differs from kAccountNamesColour in the sixth field alone; any other change has to be made in
// both, or the layout will depend on the colour setting.
constexpr std::string_view kAccountNamesBlack = "5b, 8, 0, 3, n, 000, C";
constexpr std::string_view kManagerCode = "5b, 8, 0, 3, n, 000, C";
constexpr std::string_view kAddressLargeCode = "3b, 12, 0, 1, n, 000, C";
constexpr std::string_view kAddressThirdCode = "3b, 11, 0, 1, n, 000, C";
constexpr std::string_view kAddressSmallCode = "4b, 8, 0, 1, n, 000, C";
constexpr std::string_view kPhoneCode = "5, 11, 0, 3, n, 000, C";
constexpr std::string_view kEmailCode = "5, 12, 0, 3, n, 000, C";

// Codes both pages use.
constexpr std::string_view kDateCode = "3b, 15, 0, 3, n, 000, A";
constexpr std::string_view kCatNamesCode = "2b, 5, 0, 1, n, 000, A";
constexpr std::string_view kSmallGap = "1, 4, 0, 1, n, 000, A";
constexpr std::string_view kGap = "3, 4, 0, 1, n, 000, A";
// Not just for gaps: the Client's Account also prints the address lines with this code, and the
// copy prints them with kGap, so a change here moves text too.
constexpr std::string_view kIndentedGap = "4, 4, 0, 1, n, 000, A";
constexpr std::string_view kBoardLineCode = "4, 4, 0, 1, n, 000, A";
constexpr std::string_view kMoneyCode = "3, 6, 0, 1, n, 000, A";
constexpr std::string_view kNoteGap = "0b, 15, 0, 1, n, 000, A";

// Pricing tests the same flag against 0 when it takes the last day off, so wording and count agree
// for the values 0 and 1.
std::string_view DaysWord(const RateTable& rates) {
    return rates.chargePerDay == 1 ? "days" : "nights";
}

std::string_view DayWord(const RateTable& rates) {
    return rates.chargePerDay == 1 ? "day" : "night";
}

double D(float value) {
    return static_cast<double>(value);
}

// Appends one line to the page being composed.
class PageWriter {
  public:
    // Constructing a writer discards whatever the page held, so one is made per page, before its
    // first line. It keeps a reference, and the page must outlive it.
    explicit PageWriter(PrintPage& page) : page_(page) {
        ResetPrintPage(page_);
        ClearPrintPage(page_);
    }
    void Line(std::string_view code, std::string_view text) { AppendPrintLine(page_, code, text); }

  private:
    PrintPage& page_;
};

// Makes sense for a split stay only: PriceWholeStay does not set the changeover dates, so callers
// check oldRateDays first.
std::string OldRateLine(const AccountRecord& a) {
    return FormatText("Board (Old Rate) from %s to %s (%d days @ %.02f)", a.arrivalDate.c_str(),
                      a.oldRateEndDate.c_str(), a.oldRateDays, D(a.oldRate));
}

// Callers leave this line out when newRateDays is 0, as happens when cats charged by the night
// leave on the changeover day.
std::string NewRateLine(const AccountRecord& a) {
    return FormatText("Board (New Rate) from %s to %s (%d days @ %.02f)",
                      a.newRateStartDate.c_str(), a.departureDate.c_str(), a.newRateDays,
                      D(a.newRate));
}

std::string ExtrasLine(const AccountRecord& a, char sym) {
    return FormatText("Extras: %s  %c%01.2f", a.extrasText.c_str(), sym, D(a.extrasAmount));
}

// The name comes from the rates in memory and the amount from the charge passed in, so an old
// account printed again shows its own amount under the present name.
std::string StandardExtraLine(const RateTable& rates, char sym, const StandardExtraCharge& extra) {
    return FormatText("%s  %c%01.2f", rates.standardExtraName.c_str(), sym, D(extra.amount));
}

// Printed as a positive amount, although CalculateAccount subtracts it from the balance.
std::string RebateLine(const AccountRecord& a, char sym) {
    return FormatText("Rebate: %s  %c%01.2f", a.creditText.c_str(), sym, D(a.creditAmount));
}

void LetterHeading(Program& program, PageWriter& out) {
    const EstablishmentRecord& e = program.establishment;
    const bool inColour =
        PrintsInColour(program.printing.colourSheetFlags, ColourSheet::ClientsAccount);
    // The letter A in nameOnSheets is what lets the name appear on this page; an empty name is
    // never printed.
    const bool nameShown =
        !e.establishmentName.empty() && e.nameOnSheets.find('A') != std::string::npos;
    if (nameShown) {
        out.Line(EstablishmentNameCode(program.printing, ColourSheet::ClientsAccount,
                                       kEstablishmentNameCode, program.services.random,
                                       program.services.clock),
                 e.establishmentName);
        // Account names depend on the name above them: with that hidden they are left out, even
        // when insertAccountNames is set.
        if (!e.accountNames.empty() && program.insertAccountNames) {
            out.Line(inColour ? kAccountNamesColour : kAccountNamesBlack,
                     "(" + e.accountNames + ")");
        }
        if (!e.managerName.empty()) {
            // A manager name typed with a leading blank asks for no manager line.
            const bool blank =
                e.managerName[0] == ' ' || (e.managerName.size() > 1 && e.managerName[1] == ' ');
            // A blank is still appended as a line of its own, so the page has the same number of
            // lines with or without the manager.
            out.Line(kManagerCode, blank ? std::string(" ") : "(" + e.managerName + ")");
        }
    } else if (!e.managerName.empty()) {
        out.Line(kManagerCode, "(" + e.managerName + ")");
    }
    // Each address line is tested by itself, so an empty one leaves no gap and the next moves up.
    if (!e.addressLine1.empty()) {
        out.Line(kAddressLargeCode, e.addressLine1);
    }
    if (!e.addressLine2.empty()) {
        out.Line(kAddressLargeCode, e.addressLine2);
    }
    if (!e.addressLine3.empty()) {
        out.Line(kAddressThirdCode, e.addressLine3);
    }
    if (!e.addressLine4.empty()) {
        out.Line(kAddressSmallCode, e.addressLine4);
    }
    if (!e.telephone.empty() || !e.fax.empty()) {
        // Telephone and fax share one line, and a missing one adds nothing: with a fax alone the
        // line begins at "Fax: ".
        const std::string tel = e.telephone.empty() ? "" : "Tel: " + e.telephone + "  ";
        const std::string fax = e.fax.empty() ? "" : "Fax: " + e.fax + "  ";
        out.Line(kPhoneCode, tel + fax);
    }
    if (!e.email.empty()) {
        out.Line(kEmailCode, "E-mail:  " + e.email);
    }
}

void ReloadEuroRate(Program& program) {
    const Loaded<EuroRate> loaded = LoadEuroRate(program.files, program.dataDirectory);
    // A failed read keeps the rate already in memory, so the page can still show euros.
    if (loaded.ok()) {
        program.euroRate = loaded.record;
    }
}

}  // namespace

// Reads the program's present state, so it fits the account being issued now, not one fetched from
// a client's file.
StandardExtraCharge IssuedStandardExtra(const Program& program) {
    return {program.standardExtraCharged, program.currentStandardExtraAmount};
}

// The record has a flag for the extra but this works out its amount, as what the final balance
// holds beyond the other items. Board 80.00, discount 8.00, extras 5.00 and credit 10.00 make
// 67.00; with a final balance of 70.50 the extra was 3.50.
StandardExtraCharge StoredStandardExtra(const AccountRecord& a) {
    if (a.standardExtraApplied != 1) {
        return {};
    }
    const double withoutExtra =
        D(a.boardCharge) - D(a.discountAmount) + D(a.extrasAmount) - D(a.creditAmount);
    // Rounding the sum to single precision first repeats what CalculateAccount did before adding
    // the extra, so the difference comes out as near as possible to the amount charged.
    return {true, static_cast<float>(D(a.finalBalance) - D(static_cast<float>(withoutExtra)))};
}

std::string LongDateText(std::string_view textDate) {
    const auto time = static_cast<std::time_t>(DateValueOf(textDate));
    std::tm local{};
    // A time that cannot be turned into a calendar date gives an empty text, and the caller prints
    // its line without a date.
    if (::localtime_r(&time, &local) == nullptr) {
        return {};
    }
    // tm_wday counts from 0 for Sunday and tm_mon from 0 for January, so both name tables must
    // start there; tm_year counts from 1900.
    return FormatText("%s  %d  %s  %d", std::string(kDayNames[local.tm_wday]).c_str(),
                      local.tm_mday, std::string(kMonthNames[local.tm_mon]).c_str(),
                      local.tm_year + 1900);
}

// Prefers the names kept in the account, so a later change to the client's cats does not alter an
// old account. The client record is used when the account holds no name at all.
std::vector<std::string> BoardedCatNames(const ClientRecord& client, const AccountRecord& account) {
    std::vector<std::string> names;
    // The count comes from a record that may have been read from disk; clamping keeps the loop
    // inside the array whatever it says.
    const int boarded = std::clamp(account.catsBoarded, 0, AccountRecord::kCats);
    for (std::size_t i = 0; i < static_cast<std::size_t>(boarded); ++i) {
        if (!account.boardedCatNames[i].empty()) {
            names.push_back(account.boardedCatNames[i]);
        }
    }
    if (!names.empty()) {
        return names;
    }
    for (std::size_t i = 0; i < AccountRecord::kCats; ++i) {
        // Here the places are those of the client record, with gaps, so each is matched with its
        // own catNotBoarded flag and not with catsBoarded.
        if (!client.catName[i].empty() && account.catNotBoarded[i] == 0) {
            names.push_back(client.catName[i]);
        }
    }
    return names;
}

// Gives one or two lines. Five cats make "A, B, C, " and "D, E, "; the comma and blank follow the
// last name as well.
std::vector<std::string> CatNamesLines(const ClientRecord& client, const AccountRecord& account) {
    std::vector<std::string> lines;
    std::string line;
    int onLine = 0;
    for (const std::string& name : BoardedCatNames(client, account)) {
        line += name + ", ";
        ++onLine;
        // Once the first line is stored, lines is no longer empty, so no further break is made and
        // the names left over run on together.
        if (onLine == kNamesPerLine && lines.empty()) {
            lines.push_back(line);
            line.clear();
        }
    }
    // Added even when empty: exactly three cats give a blank second line, and no names give a
    // single blank line, so callers always get at least one.
    lines.push_back(line);
    return lines;
}

std::string BalanceLine(bool copy, const AccountRecord& a, char symbol,
                        const StandardExtraCharge& extra, const RateTable& rates,
                        const EuroRate& euroRate) {
    // The balance is called final when something besides board may have gone into it. These are
    // the same four tests by which the pages print the discount, extras, standard extra and rebate
    // lines, so the wording matches what stands above it.
    const bool final =
        a.discountPercent > 0.0f || a.creditAmount > 0.0f || a.extrasAmount > 0.0f || extra.charged;
    // The format is chosen at run time, so each of the four texts must take one character and one
    // double, in that order.
    const char* format = final ? (copy ? "Final Balance: %c%01.2f" : "Final Balance due: %c%01.2f")
                               : (copy ? "Balance: %c%01.2f" : "Balance due: %c%01.2f");
    return FormatText(format, symbol, D(a.finalBalance)) +
           EuroBalanceSuffix(rates, euroRate, a.finalBalance);
}

void ComposeClientsAccount(Program& program, const StandardExtraCharge& extra) {
    // Must come before the balance line, whose euro figure uses program.euroRate.
    // ComposeAccountCopy does not do this, so composed after this page it shows the same rate.
    ReloadEuroRate(program);
    const AccountRecord& a = program.account;
    const ClientRecord& client = program.clientRecord;
    const RateTable& rates = program.rates;
    const EstablishmentRecord& e = program.establishment;
    const char sym = CurrencySymbol(rates.currency);
    PageWriter out(program.printing.page);

    out.Line(kHeadingGap, " ");
    out.Line(kHeadingGap, " ");
    LetterHeading(program, out);
    out.Line("2b, 25, 0, 3, n, 000, A", FormatText("No.%d", a.accountNumber));
    out.Line("1, 12, 0, 3, n, 000, A", " ");
    out.Line(kDateCode, LongDateText(a.departureDate));
    out.Line("2, 3, 0, 1, n, 000, A", FullName(client));
    for (const std::string& line : client.address) {
        if (!line.empty()) {
            out.Line(kIndentedGap, line);
        }
    }
    out.Line(kIndentedGap, " ");
    out.Line(kSmallGap, " ");
    out.Line("2, 4, 0, 1, n, 000, A", "Boarding: ");
    out.Line(kGap, " ");
    for (const std::string& names : CatNamesLines(client, a)) {
        out.Line(kCatNamesCode, names);
    }
    out.Line(kSmallGap, " ");
    // Days at the old rate mark a split stay. One charged whole at the previous rate has 0 here
    // and takes the other branch, where newRate holds the rate it was charged at.
    if (a.oldRateDays > 0) {
        out.Line(kBoardLineCode, OldRateLine(a));
        if (a.newRateDays > 0) {
            out.Line(kBoardLineCode, NewRateLine(a));
        }
        out.Line(kGap, " ");
        out.Line(kBoardLineCode, FormatText("Total Boarding: %c%.02f", sym, D(a.boardCharge)));
    } else {
        out.Line("2, 4, 0, 1, n, 000, A", "Boarding from: " + LongDateText(a.arrivalDate));
        out.Line("2, 4, 0, 1, n, 000, A",
                 "                     to: " + LongDateText(a.departureDate));
        out.Line(kSmallGap, " ");
        out.Line(kMoneyCode,
                 FormatText("%d %s ", a.totalDays, std::string(DaysWord(rates)).c_str()) + " " +
                     FormatText("@ %c%.02f per %s", a.currencySymbol, D(a.newRate),
                                std::string(DayWord(rates)).c_str()));
    }
    out.Line(kSmallGap, " ");
    out.Line(kMoneyCode, FormatText("Board total %c%01.2f", sym, D(a.boardCharge)));
    // The net figure is printed along with the discount; without one it would merely repeat the
    // board total.
    if (a.discountPercent > 0.0f) {
        out.Line(kMoneyCode,
                 FormatText("Allow %s Discount (%01.2f%%) = %c%01.2f", a.discountText.c_str(),
                            D(a.discountPercent), sym, D(a.discountAmount)));
        out.Line(kMoneyCode, FormatText("Net Boarding fees %c%01.2f", sym, D(a.netBoard)));
    }
    if (a.extrasAmount > 0.0f) {
        out.Line(kMoneyCode, ExtrasLine(a, sym));
    }
    if (extra.charged) {
        out.Line(kMoneyCode, StandardExtraLine(rates, sym, extra));
    }
    if (a.creditAmount > 0.0f) {
        out.Line(kMoneyCode, RebateLine(a, sym));
    }
    out.Line(kMoneyCode, " ");
    // The euro amount is worked out from the balance and the rate just loaded, not from the
    // euroEquivalent kept in the account.
    out.Line("3b, 12, 0, 1, u, 000, A", BalanceLine(false, a, sym, extra, rates, program.euroRate));
    out.Line(kNoteGap, " ");
    out.Line("3, 0, 0, 1, n, 900, A", rates.accountNote);
    out.Line(kMoneyCode, " ");
    if (!e.chequesPayableTo.empty()) {
        // The marker may stand anywhere in the setting; text without it gives black.
        const bool red = e.chequesColour.find(kChequesInRed) != std::string::npos;
        out.Line(red ? "3, 6, 0, 1, n, 900, A" : "3, 6, 0, 1, n, 000, A",
                 "Please make cheques payable to: '" + e.chequesPayableTo + "'");
    }
}

// Follows the order of the Client's Account with a shorter heading: the establishment's name
// without the nameOnSheets test, and no address. It adds the client's telephone and the exchange
// rate.
void ComposeAccountCopy(Program& program, const StandardExtraCharge& extra) {
    const AccountRecord& a = program.account;
    const ClientRecord& client = program.clientRecord;
    const RateTable& rates = program.rates;
    const EstablishmentRecord& e = program.establishment;
    // The symbol kept in the account when it was priced, not the one belonging to the rates now in
    // memory.
    const char sym = a.currencySymbol;
    // The copy has a colour flag of its own, so it can be black while the Client's Account is in
    // colour.
    const bool inColour =
        PrintsInColour(program.printing.colourSheetFlags, ColourSheet::AccountCopy);
    PageWriter out(program.printing.page);

    out.Line(kHeadingGap, " ");
    if (!e.establishmentName.empty()) {
        out.Line(inColour ? "2b, 20, 50, 2, u, 009, C" : "2b, 20, 50, 2, u, 000, C",
                 e.establishmentName);
    }
    out.Line("3b, 25, 0, 3, n, 000, A", "");
    out.Line(inColour ? "3b, 25, 0, 3, n, 900, A" : "3b, 25, 0, 3, n, 000, A",
             FormatText("No.%d", a.accountNumber));
    out.Line("3b, 25, 0, 3, n, 000, A", " ");
    out.Line(kDateCode, LongDateText(a.departureDate));
    out.Line("3, 12, 0, 3, n, 000, A", " ");
    out.Line("3, 3, 0, 1, n, 000, A", FullName(client));
    for (const std::string& line : client.address) {
        if (!line.empty()) {
            out.Line(kGap, line);
        }
    }
    out.Line(kIndentedGap, " ");
    out.Line("5, 4, 0, 3, n, 000, A", "Tel: " + client.telephone);
    out.Line(kSmallGap, " ");
    out.Line("3b, 4, 0, 1, n, 000, A", "Cats: ");
    out.Line(kIndentedGap, " ");
    for (const std::string& names : CatNamesLines(client, a)) {
        out.Line(kCatNamesCode, names);
    }
    out.Line(kGap, " ");
    if (a.oldRateDays > 0) {
        out.Line(kBoardLineCode, OldRateLine(a));
        out.Line(kBoardLineCode, "");
        if (a.newRateDays > 0) {
            out.Line(kBoardLineCode, NewRateLine(a));
        }
        out.Line(kGap, " ");
    } else {
        // An unsplit stay fits on one line here, with the dates as stored instead of in the long
        // form.
        out.Line(kBoardLineCode, FormatText("Boarding from %s to %s (%d %s)", a.arrivalDate.c_str(),
                                            a.departureDate.c_str(), a.totalDays,
                                            std::string(DaysWord(rates)).c_str()));
        out.Line("4, 6, 0, 1, n, 000, A", FormatText("@ %c%.02f per %s", sym, D(a.newRate),
                                                     std::string(DayWord(rates)).c_str()));
    }
    out.Line(kGap, " ");
    out.Line(kMoneyCode, FormatText("Board total %c%01.2f", sym, D(a.boardCharge)));
    if (a.discountPercent > 0.0f) {
        out.Line(kMoneyCode,
                 FormatText("Allowed %s Discount (%01.2f%%) = %c%01.2f", a.discountText.c_str(),
                            D(a.discountPercent), sym, D(a.discountAmount)));
        out.Line("4, 6, 0, 1, n, 000, A", " ");
        // Worked out again from the two stored figures that netBoard was made from.
        out.Line(kMoneyCode, FormatText("Net Boarding fees %c%01.2f", sym,
                                        D(a.boardCharge) - D(a.discountAmount)));
    }
    out.Line(kMoneyCode, " ");
    if (a.extrasAmount > 0.0f) {
        out.Line(kMoneyCode, ExtrasLine(a, sym));
    }
    if (extra.charged) {
        out.Line(kMoneyCode, StandardExtraLine(rates, sym, extra));
    }
    out.Line(kMoneyCode, " ");
    if (a.creditAmount > 0.0f) {
        out.Line(kMoneyCode, RebateLine(a, sym));
    }
    out.Line(kMoneyCode, " ");
    out.Line("3, 15, 0, 1, u, 000, A", BalanceLine(true, a, sym, extra, rates, program.euroRate));
    out.Line(kNoteGap, " ");
    out.Line("3, 1, 0, 1, n, 000, A", rates.accountNote);
    out.Line(kNoteGap, "");
    // The 1 after %c is plain text, so a rate of 85.5 reads as one euro = 85.5p. The line is
    // printed whatever the currency.
    out.Line("3, 4, 0, 1, n, 000, A",
             FormatText("Exchange rate %c1 = %.1fp", kEuroSign, D(program.euroRate.euroInPence)));
}

}  // namespace pawlodge
