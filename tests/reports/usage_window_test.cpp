// The lines of the Client Usage result window, from a scanned data set.
#include <gtest/gtest.h>

#include "reports/usage_clients.h"
#include "reports/usage_scan.h"
#include "reports/usage_window.h"
#include "tests/reports/reports_fixture.h"

namespace pawlodge::testing {
namespace {

using Lines = std::vector<std::string>;

// Checks the exact text lines the result window shows for a data set, from the scan through to the
// formatted rows. The options made here choose the scan, the cat names and the totals-only form,
// and carry the period both as text for display and as date values for scanning. The fixture
// stores the data, runs the matching scan and passes the table on with a reader for client names.
// Tests add clients first and then ask for the window, sometimes more than once with other
// options.
UsageOptions Options(int order, bool cats, bool onlyTotals = false) {
    UsageOptions options;
    options.usageOrder = order;
    options.includeCatNames = cats;
    options.showOnlyTotals = onlyTotals;
    options.periodStartText = "01/03/08";
    options.periodEndText = "31/03/08";
    options.periodStart = Noon("01/03/08");
    options.periodEnd = Noon("31/03/08");
    return options;
}

class UsageWindow : public ::testing::Test {
  protected:
    // Takes the same path for both orders: usageOrder 1 runs the cash scan and any other value the
    // days scan. The scan and the client reader share one index, so a position in the table leads
    // to the right client.
    Lines Window(const UsageOptions& options) {
        // Into only adds or overwrites files, so without a fresh file system those of an earlier
        // call would remain.
        memory_ = MemoryFileSystem{};
        data.Into(memory_);
        const UsageTable table = options.usageOrder == 1
                                     ? ScanFinancialUsage(memory_, kMemoryDataDirectory, data.index,
                                                          options.periodStart, options.periodEnd)
                                     : ScanDaysUsage(memory_, kMemoryDataDirectory, data.index,
                                                     options.periodStart, options.periodEnd);
        UsageClients clients(memory_, kMemoryDataDirectory, data.index);
        return UsageWindowLines(table, options, clients);
    }

    DataSet data;
    MemoryFileSystem memory_;
};

TEST_F(UsageWindow, ByCashWithAndWithoutCatNames) {
    const DateValue in = Noon("10/03/08");
    // Two accounts make one row of 100 for Adams. The empty slot between the cats leaves no gap in
    // the list, which reads Tom, Kit.
    data.Add(Client("Adams", "Ann", {"Tom", "", "Kit"}), {Account(40.0f, in), Account(60.0f, in)});
    data.Add(Client("Brown", "Bob"), {Account(0.75f, in)});
    data.Add(Client("Cole", "Cy", {"Sox"}), {Account(12.5f, in)});
    // The total of 113.25 includes Brown's 0.75, though no row is listed for it. The pound sign is
    // split from the digits because a hex escape takes in every hex digit that follows; in the
    // rows a space ends it.
    EXPECT_EQ(Window(Options(1, true)), (Lines{
                                            " ",
                                            "\tCash total for the period = \xA3"
                                            "113.25",
                                            " ",
                                            "\t1.    \xA3 100.00\tAnn  Adams {Tom, Kit}",
                                            "\t2.    \xA3 12.50\tCy  Cole {Sox}",
                                        }));
    // Leaving out the cat names drops the braces as well.
    EXPECT_EQ(Window(Options(1, false)), (Lines{
                                             " ",
                                             "\tCash total for the period = \xA3"
                                             "113.25",
                                             " ",
                                             "\t1.    \xA3 100.00\tAnn  Adams",
                                             "\t2.    \xA3 12.50\tCy  Cole",
                                         }));
}

TEST_F(UsageWindow, ByDaysCountsTheDaysOfTheNights) {
    const DateValue in = Noon("10/03/08");
    data.Add(Client("Adams", "Ann", {"Tom"}), {Account(40.0f, in, "01/03/08", "08/03/08")});
    // Brown arrives and leaves on the same day. The limit of 1.0 applies to the nights, so zero
    // nights are not listed, though the 5.00 is in the total.
    data.Add(Client("Brown", "Bob"), {Account(5.0f, in, "09/03/08", "09/03/08")});
    data.Add(Client("Cole", "Cy"), {Account(20.0f, in, "02/03/08", "04/03/08")});
    // A row shows one day more than its nights: Adams's 7 nights read as 8 days and Cole's 2 as 3.
    EXPECT_EQ(Window(Options(2, true)), (Lines{
                                            " ",
                                            "\tCash total for the period = \xA3"
                                            "65.00",
                                            " ",
                                            "\t1.    Days Boarding = 8\tAnn  Adams [Tom}",
                                            "\t2.    Days Boarding = 3\tCy  Cole [}",
                                        }));
    EXPECT_EQ(Window(Options(2, false)).back(), "\t2.    Days Boarding = 3\tCy  Cole");
}

TEST_F(UsageWindow, OnlyTotals) {
    data.Add(Client("Adams", "Ann"), {Account(40.0f, Noon("10/03/08"))});
    // The heading with its blank lines stays and the client row is left out.
    EXPECT_EQ(Window(Options(1, true, true)), (Lines{
                                                  " ",
                                                  "\tCash total for the period = \xA3"
                                                  "40.00",
                                                  " ",
                                              }));
}

TEST_F(UsageWindow, NoAccountsInThePeriod) {
    data.Add(Client("Adams", "Ann"), {Account(40.0f, Noon("10/04/08"))});
    Lines expected = {" ",
                      "\tCash total for the period = \xA3"
                      "0.00",
                      " "};
    // Ten blank lines push the message down, which makes 15 lines in all.
    expected.insert(expected.end(), 10, " ");
    expected.push_back("  There are No accounts recorded for the period:");
    expected.push_back("            01/03/08 to 31/03/08");
    EXPECT_EQ(Window(Options(1, true)), expected);
    // For the days order only the number of lines is compared.
    EXPECT_EQ(Window(Options(2, true)).size(), expected.size());
}

// Rows below 1.0 are not listed, but when there are rows the "no accounts"
// text is not shown either.
TEST_F(UsageWindow, RowsBelowOneAreNotListed) {
    data.Add(Client("Adams", "Ann"), {Account(0.99f, Noon("10/03/08"))});
    EXPECT_EQ(Window(Options(1, true)), (Lines{
                                            " ",
                                            "\tCash total for the period = \xA3"
                                            "0.99",
                                            " ",
                                        }));
}

// No record file is stored, so the surname comes from the index while the amount still comes from
// the account file. The first name and the cats are missing, which leaves two spaces before the
// surname and empty braces.
TEST_F(UsageWindow, UnreadableRecordShowsTheSurnameAlone) {
    data.Add(Client("Adams", "Ann", {"Tom"}), {Account(40.0f, Noon("10/03/08"))},
             /*writeRecord=*/false);
    EXPECT_EQ(Window(Options(1, true)).back(), "\t1.    \xA3 40.00\t  Adams {}");
}

// A suite name of its own is needed, since GoogleTest does not let TEST and TEST_F share one.
TEST(UsageWindowCaption, NamesTheSummaryAndThePeriod) {
    EXPECT_EQ(UsageWindowCaption(Options(1, true)), "Financial Summary (01/03/08 to 31/03/08)");
    EXPECT_EQ(UsageWindowCaption(Options(2, true)), "Days Use Summary (01/03/08 to 31/03/08)");
}

}  // namespace
}  // namespace pawlodge::testing
