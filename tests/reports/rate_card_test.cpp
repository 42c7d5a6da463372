// The printed rate card, line by line, per day and per night.
#include <gtest/gtest.h>

#include "reports/rate_card.h"
#include "tests/reports/reports_fixture.h"

namespace pawlodge::testing {
namespace {

using Lines = std::vector<std::string>;

// Stops at the printed line count, so whatever the page holds beyond it is not compared. Layout
// and text are joined by a bar, so one string comparison covers both.
Lines PageLines(const PrintPage& page) {
    Lines lines;
    for (int i = 0; i < PrintedLineCount(page); ++i) {
        const PrintLine& line = page.lines[static_cast<std::size_t>(i)];
        lines.push_back(line.layout + "|" + line.text);
    }
    return lines;
}

// Prices stand in columns of 17 characters. resize would also cut a longer text, but the prices
// here are much shorter.
std::string Padded(std::string text) {
    text.resize(17, ' ');
    return text;
}

// One price for each number of cats, from 1 to 6. A `chargePerDay` of 1 gives rows of "Days", 0
// rows of "Nights". These prices are exact in a float, so their multiples print without rounding.
RateTable Rates(std::int32_t chargePerDay) {
    RateTable rates;
    rates.presentRates = {10.0f, 18.5f, 25.0f, 30.0f, 35.25f, 40.0f};
    rates.chargePerDay = chargePerDay;
    return rates;
}

TEST(RateCard, EveryLinePerDay) {
    EstablishmentRecord establishment;
    establishment.establishmentName = "Purrfect Lodge";
    PrintPage page;
    // The card must start at the top regardless: lines put after the old 7 would fail the
    // comparison below.
    page.lineCount = 7;  // left over from an earlier report
    ComposeRateCard(page, Rates(1), establishment, "10/03/08");
    Lines expected = {
        "4b, 2, 0, 4, n, 000, A| ",
        "4b, 2, 0, 4, n, 000, A|                    Purrfect Lodge Boarding rates as on 10/03/08",
        "4b, 2, 0, 4, n, 000, A| ",
        "4b, 2, 0, 4, n, 000, A|                    1 Cat           2 Cats           3 cats      "
        "     4cats           5 Cats         6 Cats",
        "4b, 2, 0, 4, n, 000, A| ",
    };
    const float rates[] = {10.0f, 18.5f, 25.0f, 30.0f, 35.25f, 40.0f};
    // 21 rows, each price being the number of days times the daily rate: row 3 for two cats is 3 *
    // 18.5 = 55.50.
    for (int n = 1; n <= 21; ++n) {
        std::string line = std::to_string(n) + ". Days:       ";
        for (float rate : rates) {
            char price[32];
            std::snprintf(price, sizeof price, "%.02f", static_cast<double>(n * rate));
            line += Padded(price);
        }
        expected.push_back("4, 2, 0, 4, n, 000, A|" + line);
    }
    EXPECT_EQ(PageLines(page), expected);
    // The first row is spelled out as well, because the loop above works out its text much as the
    // card does.
    EXPECT_EQ(page.lines[5].text,
              "1. Days:       10.00            18.50            25.00            30.00            "
              "35.25            40.00            ");
}

TEST(RateCard, PerNightRowsAreNightsAndTheLongestFillsTheLine) {
    const RateTable rates = Rates(0);
    EXPECT_EQ(
        RateCardRow(rates, 3),
        "3. Nights:       30.00            55.50            75.00            90.00            "
        "105.75           120.00           ");
    const std::string longest = RateCardRow(rates, 21);
    // "21. Nights:" and its spaces take 18 characters, and six columns of 17 take 102, which makes
    // 120.
    EXPECT_EQ(longest.size(), 120u);
    EXPECT_EQ(longest.substr(0, 35), "21. Nights:       210.00           ");
    PrintPage page;
    ComposeRateCard(page, rates, EstablishmentRecord{}, "10/03/08");
    // The last row has index 25, after 5 heading lines and 20 shorter rows, and must reach the
    // page uncut.
    EXPECT_EQ(page.lines[25].text, longest);
}

// The card reads the rates file afresh, and offers the print dialog unless
// the data set's option is never.
TEST(RateCard, PrintCurrentRatesCommand) {
    DataSet data;
    data.index.printDialogOption = 0;
    DiskDataSet disk;
    disk.Write(data);
    // Goes to a file of its own first. The stream on it is a temporary, closed at the end of its
    // statement, so the bytes are complete before the robot copies them.
    RateTable changed = Rates(1);
    changed.presentRates[0] = 12.0f;
    { std::ofstream(disk.Data("CHANGED.RTS"), std::ios::binary) << EncodeRateTable(changed); }
    // The copy replaces the rates file from within the script, so the 12.00 in row 1 shows that
    // the command reads the file when it prints. The 26 lines are 5 of heading and 21 rows.
    const RobotResult r = disk.Run(R"S(copy "${WORK}/data/CHANGED.RTS" "${WORK}/data/NRATES.RTS"
command 11879
print "Rates" nodialog
lines 26
line 1 "4b, 2, 0, 4, n, 000, A" "                    Purrfect Lodge Boarding rates as on 10/03/08"
line 5 "4, 2, 0, 4, n, 000, A" "1. Days:       12.00            18.50            25.00            30.00            35.25            40.00            "
)S");
    EXPECT_EQ(r.exitStatus, 0) << r.Errors() << r.transcript;
}

TEST(RateCard, PrintDialogFollowsTheMode) {
    DataSet data;
    data.index.printDialogOption = 2;  // the first print only
    DiskDataSet disk;
    disk.Write(data);
    // Both prints belong to one script, because the second goes without the dialog only when it
    // follows the first in the same run.
    const RobotResult r = disk.Run(R"S(command 11879
print "Rates" dialog
command 11879
print "Rates" nodialog
)S");
    EXPECT_EQ(r.exitStatus, 0) << r.Errors() << r.transcript;
}

}  // namespace
}  // namespace pawlodge::testing
