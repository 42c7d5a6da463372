// The two scans of Client Usage over a data set held in memory.
#include <gtest/gtest.h>

#include "reports/usage_scan.h"
#include "tests/reports/reports_fixture.h"

namespace pawlodge::testing {
namespace {

// Runs the cash scan and the days scan over small data sets and checks the tables they return.
// Each data set is written to an in-memory file system, while the client index is handed to the
// scans directly, so a test can alter either one before scanning. In a table, usageLast is the
// index of the last row, with -1 for no rows, and usagePosition holds index positions counted from
// 1. The cashTotal is money in both tables, also where the rows hold nights.
const DateValue kStart = Noon("01/03/08");
const DateValue kEnd = Noon("31/03/08");

struct Scanned {
    UsageTable cash;
    UsageTable days;
};

// The file system is built anew for each call, so a test may change the data set and scan again
// without seeing earlier files.
Scanned ScanBoth(const DataSet& data, DateValue start = kStart, DateValue end = kEnd) {
    MemoryFileSystem memory;
    data.Into(memory);
    return {ScanFinancialUsage(memory, kMemoryDataDirectory, data.index, start, end),
            ScanDaysUsage(memory, kMemoryDataDirectory, data.index, start, end)};
}

TEST(UsageScan, OneClientInThePeriodTakesTheOnlyRow) {
    DataSet data;
    data.Add(Client("Adams", "Ann"), {Account(55.5f, Noon("10/03/08"))});
    // This account was saved in the month before the period, so Brown adds neither a row nor
    // money.
    data.Add(Client("Brown", "Bob"), {Account(20.0f, Noon("10/02/08"))});
    const Scanned s = ScanBoth(data);
    EXPECT_EQ(s.cash.usageLast, 0);
    EXPECT_EQ(s.cash.usagePosition[0], 1);
    EXPECT_FLOAT_EQ(s.cash.usageAmount[0], 55.5f);
    EXPECT_FLOAT_EQ(s.cash.cashTotal, 55.5f);
    EXPECT_EQ(s.days.usageLast, 0);
    EXPECT_EQ(s.days.usagePosition[0], 1);
    EXPECT_FLOAT_EQ(s.days.usageAmount[0], 4.0f);  // 01/03 to 05/03
}

TEST(UsageScan, AccountsOfOneClientAddUp) {
    DataSet data;
    data.Add(Client("Adams", "Ann"), {Account(40.0f, Noon("05/03/08"), "01/03/08", "04/03/08"),
                                      Account(60.0f, Noon("20/03/08"), "10/03/08", "17/03/08")});
    const Scanned s = ScanBoth(data);
    ASSERT_EQ(s.cash.usageLast, 0);
    EXPECT_FLOAT_EQ(s.cash.usageAmount[0], 100.0f);
    EXPECT_FLOAT_EQ(s.cash.cashTotal, 100.0f);
    ASSERT_EQ(s.days.usageLast, 0);
    EXPECT_FLOAT_EQ(s.days.usageAmount[0], 3.0f + 7.0f);
    // The days table still totals money: 40 + 60 = 100, not the 10 nights of its row.
    EXPECT_FLOAT_EQ(s.days.cashTotal, 100.0f);
}

// The dates stand for noon: the financial scan compares strictly, the days
// scan takes both ends.
TEST(UsageScan, PeriodBoundaries) {
    struct Case {
        const char* what;
        std::int32_t savedAt;
        bool cash;
        bool days;
    };
    // One hour either side of noon is enough to tell the comparisons apart. A savedAt of exactly
    // kStart fails the strict test of the cash scan but passes the inclusive one of the days scan.
    const Case cases[] = {
        {"noon of the start day", kStart, false, true},
        {"morning of the start day", kStart - 3600, false, false},
        {"afternoon of the start day", kStart + 3600, true, true},
        {"noon of the end day", kEnd, false, true},
        {"morning of the end day", kEnd - 3600, true, true},
        {"afternoon of the end day", kEnd + 3600, false, false},
    };
    for (const Case& c : cases) {
        DataSet data;
        // The stay dates are the same defaults in each case, so only savedAt decides whether the
        // account counts.
        data.Add(Client("Adams", "Ann"), {Account(30.0f, c.savedAt)});
        const Scanned s = ScanBoth(data);
        EXPECT_EQ(s.cash.usageLast, c.cash ? 0 : -1) << c.what;
        EXPECT_FLOAT_EQ(s.cash.cashTotal, c.cash ? 30.0f : 0.0f) << c.what;
        EXPECT_EQ(s.days.usageLast, c.days ? 0 : -1) << c.what;
        EXPECT_FLOAT_EQ(s.days.cashTotal, c.days ? 30.0f : 0.0f) << c.what;
    }
}

TEST(UsageScan, DescendingWithEqualSumsInIndexOrder) {
    DataSet data;
    const DateValue in = Noon("10/03/08");
    data.Add(Client("Adams", "Ann"), {Account(25.0f, in)});
    data.Add(Client("Brown", "Bob"), {Account(70.0f, in)});
    data.Add(Client("Cole", "Cy"), {Account(25.0f, in)});
    data.Add(Client("Dean", "Di"), {Account(90.0f, in)});
    data.Add(Client("Eames", "Ed"), {Account(25.0f, in)});
    const UsageTable cash = ScanBoth(data).cash;
    ASSERT_EQ(cash.usageLast, 4);
    // The three clients with 25 keep their index order 1, 3, 5 behind the larger sums, so a sort
    // that reorders equal amounts would fail here.
    const int positions[] = {4, 2, 1, 3, 5};
    const float amounts[] = {90.0f, 70.0f, 25.0f, 25.0f, 25.0f};
    for (int r = 0; r < 5; ++r) {
        EXPECT_EQ(cash.usagePosition[r], positions[r]) << "row " << r;
        EXPECT_FLOAT_EQ(cash.usageAmount[r], amounts[r]) << "row " << r;
    }
}

// A client whose money sums to nothing takes no row, and its sum does not
// pass to the next client; a small positive sum still takes one.
TEST(UsageScan, WhichClientsTakeARowByCash) {
    DataSet data;
    const DateValue in = Noon("10/03/08");
    data.Add(Client("Adams", "Ann"), {Account(-15.0f, in)});  // a credit
    data.Add(Client("Brown", "Bob"), {Account(0.5f, in)});
    data.Add(Client("Cole", "Cy"), {Account(0.0f, in)});
    data.Add(Client("Dean", "Di"), {Account(12.0f, in)});
    const UsageTable cash = ScanBoth(data).cash;
    // Only Dean and Brown have a sum above zero. Adams's credit of -15 is not carried over, or
    // Brown's row would not show 0.5.
    ASSERT_EQ(cash.usageLast, 1);
    EXPECT_EQ(cash.usagePosition[0], 4);
    EXPECT_FLOAT_EQ(cash.usageAmount[0], 12.0f);
    EXPECT_EQ(cash.usagePosition[1], 2);
    EXPECT_FLOAT_EQ(cash.usageAmount[1], 0.5f);
    // Clients without a row still count in the total, which comes to -2.5 here.
    EXPECT_FLOAT_EQ(cash.cashTotal, -15.0f + 0.5f + 0.0f + 12.0f);
}

TEST(UsageScan, SameDayStaysTakeARowByDays) {
    DataSet data;
    const DateValue in = Noon("10/03/08");
    data.Add(Client("Adams", "Ann"), {Account(10.0f, in, "10/03/08", "10/03/08")});
    data.Add(Client("Brown", "Bob"), {Account(10.0f, in, "01/03/08", "03/03/08")});
    const UsageTable days = ScanBoth(data).days;
    // Adams stays zero nights and still gets a row, unlike a client whose cash sums to zero in the
    // other scan.
    ASSERT_EQ(days.usageLast, 1);
    EXPECT_EQ(days.usagePosition[0], 2);
    EXPECT_FLOAT_EQ(days.usageAmount[0], 2.0f);
    EXPECT_EQ(days.usagePosition[1], 1);
    EXPECT_FLOAT_EQ(days.usageAmount[1], 0.0f);
}

TEST(UsageScan, PassesOverEmptySurnamesAndMissingAccountFiles) {
    DataSet data;
    const DateValue in = Noon("10/03/08");
    data.Add(Client("Adams", "Ann"), {Account(10.0f, in)});
    data.Add(Client("Brown", "Bob"));  // no account file
    data.Add(Client("Cole", "Cy"), {Account(20.0f, in)});
    // Entry 1 is Adams, whose account file stays in place, so the 10 is left out of the total
    // because of the empty surname alone. Cole keeps position 3, as passing over clients does not
    // renumber the others.
    data.index.entries[1].surname.clear();
    const Scanned s = ScanBoth(data);
    ASSERT_EQ(s.cash.usageLast, 0);
    EXPECT_EQ(s.cash.usagePosition[0], 3);
    EXPECT_FLOAT_EQ(s.cash.cashTotal, 20.0f);
    ASSERT_EQ(s.days.usageLast, 0);
    EXPECT_EQ(s.days.usagePosition[0], 3);
}

TEST(UsageScan, UnreadableAccountFileIsPassedOver) {
    DataSet data;
    const DateValue in = Noon("10/03/08");
    data.Add(Client("Adams", "Ann"), {Account(10.0f, in)});
    MemoryFileSystem memory;
    data.Into(memory);
    // The path must be spelled as directory, stem and extension, just as Into stores it. The file
    // exists but cannot be read, and the scan must go on without a row. ScanBoth cannot be used,
    // since it makes its own file system.
    memory.unreadable.insert(std::string(kMemoryDataDirectory) + data.StemAt(1) + ".ACR");
    const UsageTable cash =
        ScanFinancialUsage(memory, kMemoryDataDirectory, data.index, kStart, kEnd);
    EXPECT_EQ(cash.usageLast, -1);
}

TEST(UsageScan, StayNightsAreWholeDays) {
    // The count crosses the end of a year: 30 December to 2 January is three nights.
    EXPECT_EQ(StayNights("30/12/07", "02/01/08"), 3);
    EXPECT_EQ(StayNights("30/12/07", "30/12/07"), 0);
    // A departure before the arrival gives a negative count and is not raised to zero.
    EXPECT_EQ(StayNights("05/01/08", "01/01/08"), -4);
}

// A short account file holds only its first slots; the rest read as empty.
TEST(UsageScan, ShortAccountFile) {
    DataSet data;
    // Without accounts Add writes no account file, so the test can store its own cut one under the
    // stem.
    data.Add(Client("Adams", "Ann"), {});
    AccountFile file;
    file.slots[0] = Account(30.0f, Noon("10/03/08"));
    file.slots[1] = Account(50.0f, Noon("11/03/08"));
    const std::string bytes = EncodeAccountFile(file);
    // The cut leaves the 4 bytes before the slots, the whole first slot and 897 bytes of the
    // second. That is enough for both accounts to count, 30 + 50 = 80.
    data.files[data.StemAt(1) + ".ACR"] = bytes.substr(0, 4 + AccountRecord::kSize + 897);
    const UsageTable cash = ScanBoth(data).cash;
    ASSERT_EQ(cash.usageLast, 0);
    EXPECT_FLOAT_EQ(cash.usageAmount[0], 80.0f);
    // Two bytes fewer break the savedAt of the second slot, so its 50 drops out and only the first
    // account remains.
    data.files[data.StemAt(1) + ".ACR"] = bytes.substr(0, 4 + AccountRecord::kSize + 895);
    EXPECT_FLOAT_EQ(ScanBoth(data).cash.cashTotal, 30.0f) << "savedAt cut short";
}

}  // namespace
}  // namespace pawlodge::testing
