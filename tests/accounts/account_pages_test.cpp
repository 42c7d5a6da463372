// The account pages where the establishment's details, the cats and the
// amounts vary: the letter heading's conditional lines, the cat names lines,
// the balance line and the standard extra of a stored account.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "accounts/account_pages.h"
#include "app/state/program.h"
#include "tests/accounts/program_fixture.h"

namespace pawlodge {
namespace {

using testing::TestProgram;

// One printed line as the tests compare it: the layout code string and the text, matched exactly.
struct Line {
    std::string code;
    std::string text;
    friend bool operator==(const Line&, const Line&) = default;
};

// GoogleTest uses this operator to show lines readably when a comparison fails.
std::ostream& operator<<(std::ostream& out, const Line& line) {
    return out << '"' << line.code << "\" \"" << line.text << '"';
}

// Only the first lineCount entries belong to the page, so the rest of the array is not looked at.
std::vector<Line> PageLines(const Program& program) {
    std::vector<Line> lines;
    const PrintPage& page = program.printing.page;
    for (int i = 0; i < page.lineCount; ++i) {
        lines.push_back({page.lines[i].layout, page.lines[i].text});
    }
    return lines;
}

// The lines of the letter heading: after the two opening gaps, up to the
// account number.
std::vector<Line> Heading(const Program& program) {
    std::vector<Line> lines = PageLines(program);
    std::vector<Line> heading;
    // rfind with position 0 matches only at the start of the text, so "No." inside a heading line
    // does not end the loop. A page of fewer than two lines gives an empty heading.
    for (std::size_t i = 2; i < lines.size() && lines[i].text.rfind("No.", 0) != 0; ++i) {
        heading.push_back(lines[i]);
    }
    return heading;
}

class AccountPages : public ::testing::Test {
  protected:
    // A consistent account that the tests then vary: two of the six cats board, 14 to 18 December
    // charged per day is 5 days, and 5 * 18.00 = 90.00 with no extras, discount or credit. The
    // address and contact fields stay empty, so a test sees those lines only when it fills them
    // in.
    AccountPages() {
        Program& p = t.program;
        p.establishment.establishmentName = "Purrfect Paws";
        p.establishment.managerName = "Jane Whiskers";
        // An "A" in this text puts the establishment's name on the client's account; the cases
        // with "C2" show it left off.
        p.establishment.nameOnSheets = "CA2";
        p.clientRecord.style = "Mrs";
        p.clientRecord.firstName = "Margaret";
        p.clientRecord.surname = "Pemberton";
        p.clientRecord.catName = {"Tiddles", "Smudge", "", "", "", ""};
        p.account.accountNumber = 1000;
        p.account.arrivalDate = "14/12/26";
        p.account.departureDate = "18/12/26";
        p.account.catNotBoarded = {0, 0, 1, 1, 1, 1};
        p.account.totalDays = 5;
        p.account.newRate = 18.0f;
        p.account.boardCharge = 90.0f;
        p.account.finalBalance = 90.0f;
        p.account.currencySymbol = '\xA3';
        p.rates.currency = kCurrencySterling;
        p.rates.chargePerDay = 1;
    }

    TestProgram t;
};

// Checks which of the name, the manager and the account names reach the heading. The cases share
// one program, so each sets all four fields, and composing again must start a fresh page or lines
// of the case before would remain.
TEST_F(AccountPages, HeadingFollowsTheEstablishmentDetails) {
    struct Case {
        const char* name;
        std::string nameOnSheets;
        std::string manager;
        std::string accountNames;
        bool insertNames;
        std::vector<Line> heading;
    };
    // Where both a manager and inserted names are given, as in the second case, the manager takes
    // the bracketed line and the names are not printed. A blank among the manager's first two
    // characters still prints a line, but holding a single blank.
    const std::vector<Case> cases = {
        {"name and manager",
         "A2",
         "Jane Whiskers",
         "",
         false,
         {{"0b, 8, 50, 2, u, 000, C", "Purrfect Paws"},
          {"5b, 8, 0, 3, n, 000, C", "(Jane Whiskers)"}}},
        {"name not on the account sheet: the manager stands alone",
         "C2",
         "Jane Whiskers",
         "Jane & John",
         true,
         {{"5b, 8, 0, 3, n, 000, C", "(Jane Whiskers)"}}},
        {"a leading blank asks for an empty manager line",
         "A2",
         " Jane",
         "",
         false,
         {{"0b, 8, 50, 2, u, 000, C", "Purrfect Paws"}, {"5b, 8, 0, 3, n, 000, C", " "}}},
        {"so does a blank second character",
         "A2",
         "J Whiskers",
         "",
         false,
         {{"0b, 8, 50, 2, u, 000, C", "Purrfect Paws"}, {"5b, 8, 0, 3, n, 000, C", " "}}},
        {"the names only when asked for",
         "A2",
         "",
         "Jane & John",
         false,
         {{"0b, 8, 50, 2, u, 000, C", "Purrfect Paws"}}},
        {"the names in brackets",
         "A2",
         "",
         "Jane & John",
         true,
         {{"0b, 8, 50, 2, u, 000, C", "Purrfect Paws"},
          {"5b, 8, 0, 3, n, 000, C", "(Jane & John)"}}},
        {"neither name nor manager", "C2", "", "", false, {}},
    };
    for (const Case& c : cases) {
        Program& p = t.program;
        p.establishment.nameOnSheets = c.nameOnSheets;
        p.establishment.managerName = c.manager;
        p.establishment.accountNames = c.accountNames;
        p.insertAccountNames = c.insertNames;
        ComposeClientsAccount(p, {});
        EXPECT_EQ(Heading(p), c.heading) << c.name;
    }
}

// Checks the lines below the name. The second address line is left empty and must produce no line
// at all, and the telephone and fax share one line that disappears when both are empty.
TEST_F(AccountPages, AddressTelephoneAndFaxLines) {
    struct Case {
        std::string telephone;
        std::string fax;
        std::vector<Line> contact;  // what follows the address lines
    };
    const std::vector<Case> cases = {
        {"01234 567890", "", {{"5, 11, 0, 3, n, 000, C", "Tel: 01234 567890  "}}},
        {"", "01234 99", {{"5, 11, 0, 3, n, 000, C", "Fax: 01234 99  "}}},
        {"1", "2", {{"5, 11, 0, 3, n, 000, C", "Tel: 1  Fax: 2  "}}},
        {"", "", {}},
    };
    for (const Case& c : cases) {
        Program& p = t.program;
        // The fixture sets a manager; clearing it makes the address follow the name directly.
        p.establishment.managerName = "";
        p.establishment.addressLine1 = "1 Mill Lane";
        p.establishment.addressLine3 = "Catford";
        p.establishment.addressLine4 = "CF1 2AB";
        p.establishment.telephone = c.telephone;
        p.establishment.fax = c.fax;
        p.establishment.email = "desk@paws.example";
        ComposeClientsAccount(p, {});
        std::vector<Line> expected = {{"0b, 8, 50, 2, u, 000, C", "Purrfect Paws"},
                                      {"3b, 12, 0, 1, n, 000, C", "1 Mill Lane"},
                                      {"3b, 11, 0, 1, n, 000, C", "Catford"},
                                      {"4b, 8, 0, 1, n, 000, C", "CF1 2AB"}};
        // The contact line, if there is one, belongs between the address and the e-mail line,
        // which is expected in each case.
        expected.insert(expected.end(), c.contact.begin(), c.contact.end());
        expected.push_back({"5, 12, 0, 3, n, 000, C", "E-mail:  desk@paws.example"});
        EXPECT_EQ(Heading(p), expected) << c.telephone << "/" << c.fax;
    }
}

TEST_F(AccountPages, LongLinesAreCutToTheLineLength) {
    // Telephone and fax of the longest the establishment dialog keeps share a line.
    Program& p = t.program;
    p.establishment.managerName = "";
    p.establishment.telephone = std::string(79, '1');
    p.establishment.fax = std::string(79, '2');
    ComposeClientsAccount(p, {});
    // This makes 5 + 79 + 7 + 79 = 170 characters, which substr cuts to the limit. The two blanks
    // that close the line are left off and would matter only with a limit above 170.
    const std::string full = "Tel: " + std::string(79, '1') + "  Fax: " + std::string(79, '2');
    // No e-mail address is set in this test, so the contact line is the last of the heading.
    EXPECT_EQ(Heading(p).back(), (Line{"5, 11, 0, 3, n, 000, C", full.substr(0, kPrintTextMax)}));
}

TEST_F(AccountPages, CopyEndsWithTheExchangeRateWhateverTheCurrency) {
    Program& p = t.program;
    // With the account itself in euros a converted amount would add nothing, yet the copy must
    // still end with the rate.
    p.rates.currency = kCurrencyEuros;
    p.account.currencySymbol = '\x80';
    p.euroRate.euroInPence = 62.5f;
    ComposeAccountCopy(p, {});
    const std::vector<Line> lines = PageLines(p);
    // The literal is split after \x80 because a hex escape takes in each hex digit that follows;
    // "\x801" would be read as one escape. The pound amounts below are split for the same reason.
    EXPECT_EQ(lines.back(), (Line{"3, 4, 0, 1, n, 000, A",
                                  "Exchange rate \x80"
                                  "1 = 62.5p"}));
    // On the copy the name comes right after the first line and has a layout code of its own,
    // unlike on the client's page.
    EXPECT_EQ(lines[1], (Line{"2b, 20, 50, 2, u, 000, C", "Purrfect Paws"}));
}

TEST_F(AccountPages, StandardExtraLineOnBothPages) {
    Program& p = t.program;
    p.rates.standardExtraName = "Flea treatment";
    // The board charge of 90.00 plus the extra of 3.00 gives the balance both pages must show.
    p.account.finalBalance = 93.0f;
    const StandardExtraCharge extra{true, 3.0f};
    for (bool copy : {false, true}) {
        if (copy) {
            ComposeAccountCopy(p, extra);
        } else {
            ComposeClientsAccount(p, extra);
        }
        const std::vector<Line> lines = PageLines(p);
        // The extra's line is the same on both pages, so it is searched for by layout and text,
        // wherever it stands.
        const Line wanted{"3, 6, 0, 1, n, 000, A",
                          "Flea treatment  \xA3"
                          "3.00"};
        EXPECT_NE(std::find(lines.begin(), lines.end(), wanted), lines.end()) << copy;
        // The copy leaves out the word "due", which only the client's page has.
        const std::string balance = copy ? "Final Balance: \xA3"
                                           "93.00"
                                         : "Final Balance due: \xA3"
                                           "93.00";
        const bool found = std::any_of(lines.begin(), lines.end(),
                                       [&](const Line& l) { return l.text == balance; });
        EXPECT_TRUE(found) << copy;
    }
}

// The third name closes the first line and opens the second, so exactly three boarded cats give an
// empty second line, while one or two give a single line. Cats not boarded are passed over before
// counting: of five with A and C left out, B, D and E fill the first line. With none boarded, one
// empty line remains.
TEST(AccountCatNames, ThreeNamesToTheFirstLineTheRestOnTheSecond) {
    struct Case {
        std::vector<std::string> names;
        std::vector<int> notBoarded;
        std::vector<std::string> lines;
    };
    const std::vector<Case> cases = {
        {{"A"}, {0}, {"A, "}},
        {{"A", "B"}, {0, 0}, {"A, B, "}},
        {{"A", "B", "C"}, {0, 0, 0}, {"A, B, C, ", ""}},
        {{"A", "B", "C", "D"}, {0, 0, 0, 0}, {"A, B, C, ", "D, "}},
        {{"A", "B", "C", "D", "E", "F"}, {0, 0, 0, 0, 0, 0}, {"A, B, C, ", "D, E, F, "}},
        {{"A", "B", "C", "D", "E"}, {1, 0, 1, 0, 0}, {"B, D, E, ", ""}},
        {{"A", "B"}, {1, 1}, {""}},
    };
    for (const Case& c : cases) {
        ClientRecord client;
        AccountRecord account;
        // Marking all six as not boarded first keeps slots beyond the case's names from being
        // counted.
        account.catNotBoarded = {1, 1, 1, 1, 1, 1};
        for (std::size_t i = 0; i < c.names.size(); ++i) {
            client.catName[i] = c.names[i];
            account.catNotBoarded[i] = c.notBoarded[i];
        }
        EXPECT_EQ(CatNamesLines(client, account), c.lines) << c.names.size() << " cats";
    }
}

// An account kept in the client's file names the cats it charged, also after
// a cat has left and the others have moved up a slot: A and C boarded, B (not
// boarded) left, so C now sits where B was.
TEST(AccountCatNames, AStoredAccountKeepsTheNamesItCharged) {
    ClientRecord client;
    client.catName[0] = "A";
    client.catName[1] = "C";
    AccountRecord account;
    // These flags follow the slots as they were when the account was made. Read against today's
    // record they would mark C, now in the second slot, as not boarded and lose it from the line.
    account.catNotBoarded = {0, 1, 0, 1, 1, 1};
    // The stored names count only up to this number. The test above leaves it at its default and
    // gets the names from the client's record.
    account.catsBoarded = 2;
    account.boardedCatNames[0] = "A";
    account.boardedCatNames[1] = "C";
    // A name beyond the count of boarded cats is not one of them.
    account.boardedCatNames[2] = "Stale";
    EXPECT_EQ(CatNamesLines(client, account), std::vector<std::string>{"A, C, "});
    EXPECT_EQ(BoardedCatNames(client, account), (std::vector<std::string>{"A", "C"}));
}

TEST(AccountBalanceLine, WordingAndEuros) {
    RateTable rates;
    rates.currency = kCurrencySterling;
    // The first value is the pence one euro costs, the second whether the euro figure is shown.
    EuroRate shown{62.5f, 1};
    EuroRate hidden{62.5f, 0};
    EuroRate unset{0.0f, 1};
    AccountRecord plain;
    plain.finalBalance = 100.0f;
    AccountRecord credited = plain;
    // A credit alone turns "Balance" into "Final Balance".
    credited.creditAmount = 5.0f;
    const char pound = '\xA3';
    EXPECT_EQ(BalanceLine(false, plain, pound, {}, rates, hidden),
              "Balance due: \xA3"
              "100.00");
    EXPECT_EQ(BalanceLine(true, plain, pound, {}, rates, hidden),
              "Balance: \xA3"
              "100.00");
    EXPECT_EQ(BalanceLine(false, credited, pound, {}, rates, hidden),
              "Final Balance due: \xA3"
              "100.00");
    // A standard extra marked as charged also brings in "Final", even when its amount is 0.
    EXPECT_EQ(BalanceLine(true, plain, pound, {true, 0.0f}, rates, hidden),
              "Final Balance: \xA3"
              "100.00");
    // 100.00 pounds are 10000 pence, and 10000 / 62.5 = 160.00 euros.
    EXPECT_EQ(BalanceLine(false, plain, pound, {}, rates, shown),
              "Balance due: \xA3"
              "100.00     (\x80"
              "160.00)");
    // No exchange rate set: no euro figure is made up.
    EXPECT_EQ(BalanceLine(false, plain, pound, {}, rates, unset),
              "Balance due: \xA3"
              "100.00");
    // The balance is already in euros, so no second figure follows although showing is switched
    // on.
    rates.currency = kCurrencyEuros;
    EXPECT_EQ(BalanceLine(false, plain, '\x80', {}, rates, shown),
              "Balance due: \x80"
              "100.00");
}

// The amount is not stored as such but worked back from the balance: 100 - 10 + 12.5 - 20 = 82.5,
// and 87 - 82.5 = 4.5. A change to how the final balance is summed must therefore be matched in
// StoredStandardExtra.
TEST(AccountStandardExtra, StoredAccountGivesTheAmountItWasCharged) {
    AccountRecord a;
    a.boardCharge = 100.0f;
    a.discountAmount = 10.0f;
    a.extrasAmount = 12.5f;
    a.creditAmount = 20.0f;
    a.finalBalance = 87.0f;
    // The same 4.5 is left over here, but without the flag it must not count as a charge.
    EXPECT_FALSE(StoredStandardExtra(a).charged);
    a.standardExtraApplied = 1;
    const StandardExtraCharge extra = StoredStandardExtra(a);
    EXPECT_TRUE(extra.charged);
    EXPECT_FLOAT_EQ(extra.amount, 4.5f);
}

// The parts are joined by two blanks and the day loses its leading zero. The two-digit years 26
// and 28 fall in the 2000s while 70 means 1970, and 29 February is accepted because 2028 is a leap
// year.
TEST(AccountLongDate, WeekdayDayMonthAndYear) {
    EXPECT_EQ(LongDateText("18/12/26"), "Friday  18  December  2026");
    EXPECT_EQ(LongDateText("29/02/28"), "Tuesday  29  February  2028");
    EXPECT_EQ(LongDateText("01/01/70"), "Thursday  1  January  1970");
}

}  // namespace
}  // namespace pawlodge
