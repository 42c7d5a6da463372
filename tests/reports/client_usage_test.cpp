// Client Usage run by the robot on a data set on disk: the period dialog, the
// result window and the printed report page by page.
#include <gtest/gtest.h>

#include <cstdio>

#include "tests/reports/reports_fixture.h"

namespace pawlodge::testing {
namespace {

using Lines = std::vector<std::string>;

// The period dialog filled and accepted, the result window closed with Print.
std::string UsageScript(const char* order, const char* extra, const char* jobs) {
    // The period is fixed to March 2008, so the dates a test gives its accounts decide what is
    // counted. The lines of `order` and `extra` act on dialog 70 and must come before the press
    // that accepts it. `jobs` comes last because printing starts only with the press in dialog 71.
    std::string script = "command 11874\ndialog 70\n";
    script += "  set 106 \"01/03/08\"\n  set 107 \"31/03/08\"\n";
    script += order;
    script += extra;
    script += "  press 1\ndialog 71\n  press 1\n";
    script += jobs;
    return script;
}

// The address is the same for each client, so the expected rows differ only in number, amount,
// name and cats.
ClientRecord Addressed(std::string surname, std::string firstName,
                       std::vector<std::string> cats = {}) {
    ClientRecord record = Client(std::move(surname), std::move(firstName), std::move(cats));
    record.address = {"1 High St", "Lowtown", "", ""};
    return record;
}

TEST(ClientUsage, OneClientOnePageByCash) {
    DataSet data;
    // Both accounts of Adams lie in the period, 40 + 60 = 100.00. The 15.00 of Brown is dated 10
    // April, so he is missing from the total and from the rows.
    data.Add(Addressed("Adams", "Ann", {"Tom", "Kit"}),
             {Account(40.0f, Noon("05/03/08")), Account(60.0f, Noon("20/03/08"))});
    data.Add(Addressed("Brown", "Bob"), {Account(15.0f, Noon("10/04/08"))});
    DiskDataSet disk;
    disk.Write(data);
    const RobotResult r =
        disk.Run(UsageScript("", "", "print \"Client Usage by Cash - Page 1\" dialog\n"));
    ASSERT_EQ(r.exitStatus, 0) << r.Errors() << r.transcript;
    ASSERT_EQ(r.jobs.size(), 1u);
    // Each entry is a line's layout, a bar, then its text. The total's literal is split after \xA3
    // because a hex escape takes in all hex digits that follow, and would swallow the "100". Where
    // a space comes next no split is needed.
    EXPECT_EQ(JobLines(r.jobs[0]),
              (Lines{
                  "0b, 20, 150, 2, n, 000, C| ",
                  "2b, 20, 0, 2, n, 000, C|Customer Expenditure",
                  "2, 20, 150, 2, n, 000, C|Between 01/03/08 and 31/03/08",
                  "2, 20, 150, 2, n, 000, C|                                        Page 1",
                  "0b, 20, 150, 2, n, 000, C| ",
                  "5, 2, 0, 3, n, 000, A|Total Cash for the period = \xA3"
                  "100.00",
                  "5, 2, 0, 3, n, 000, A| ",
                  "5, 2, 0, 3, n, 000, A|1.    \xA3 100.00   Ann Adams      1 High St Lowtown    "
                  "{Tom, Kit}",
              }));
}

TEST(ClientUsage, WindowCaptionAndLines) {
    DataSet data;
    data.Add(Addressed("Adams", "Ann", {"Tom"}), {Account(40.0f, Noon("05/03/08"))});
    DiskDataSet disk;
    disk.Write(data);
    // Unticking 108 leaves the cats out of the row. The pound sign is written as a character here,
    // while the print jobs hold it as the single byte \xA3. Button 2 closes the window without
    // printing.
    const RobotResult r = disk.Run(R"S(command 11874
dialog 70
  set 106 "01/03/08"
  set 107 "31/03/08"
  untick 108
  press 1
dialog "Financial Summary (01/03/08 to 31/03/08)"
  expect 101 " \n\tCash total for the period = £40.00\n \n\t1.    £ 40.00\tAnn  Adams"
  press 2
)S");
    EXPECT_EQ(r.exitStatus, 0) << r.Errors() << r.transcript;
    EXPECT_TRUE(r.jobs.empty());
}

TEST(ClientUsage, OnlyTotalsPrintsOnePageOfTotals) {
    DataSet data;
    // 60 clients are more than the 56 rows of a page, so a full listing would need two jobs. At
    // 10.00 each they add up to 600.00.
    for (int i = 0; i < 60; ++i) {
        char surname[24];
        std::snprintf(surname, sizeof surname, "Client%03d", i + 1);
        data.Add(Addressed(surname, "Al"), {Account(10.0f, Noon("05/03/08"))});
    }
    DiskDataSet disk;
    disk.Write(data);
    // Ticking 109 asks for totals only and hides 108, the box for cat names.
    const RobotResult r = disk.Run(UsageScript("", "  tick 109\n  expect 108 hidden\n",
                                               "print \"Client Usage by Cash - Page 1\"\n"));
    ASSERT_EQ(r.exitStatus, 0) << r.Errors() << r.transcript;
    ASSERT_EQ(r.jobs.size(), 1u);
    const Lines lines = JobLines(r.jobs[0]);
    // Five heading lines, the total and a blank line, with no client rows. The size is asserted
    // first because the checks below index into the lines.
    ASSERT_EQ(lines.size(), 7u);
    EXPECT_EQ(lines[5],
              "3, 2, 0, 3, n, 000, A|Total Cash for the period = \xA3"
              "600.00");
    EXPECT_EQ(lines[6], "5, 2, 0, 3, n, 000, A| ");
}

// 56 clients fill one page; the 57th goes on a second page, numbered on, and
// only the first page offers the print dialog, even when the data set's
// option says never.
TEST(ClientUsage, PagesOf56Rows) {
    for (const int clients : {56, 57}) {
        DataSet data;
        data.index.printDialogOption = 0;
        for (int i = 0; i < clients; ++i) {
            char surname[24];
            std::snprintf(surname, sizeof surname, "Client%03d", i + 1);
            // The amounts fall by one per client, so the order by cash is also the order of
            // adding: Client001 has 200.00, Client056 has 200 - 55 = 145.00 and Client057 has
            // 144.00.
            data.Add(Addressed(surname, "Al"),
                     {Account(static_cast<float>(200 - i), Noon("05/03/08"))});
        }
        DiskDataSet disk;
        disk.Write(data);
        // The first page is expected with the dialog although the option above is 0.
        std::string jobs = "print \"Client Usage by Cash - Page 1\" dialog\n";
        if (clients == 57) {
            jobs += "print \"Client Usage by Cash - Page 2\" nodialog\n";
        }
        const RobotResult r = disk.Run(UsageScript("", "  untick 108\n", jobs.c_str()));
        ASSERT_EQ(r.exitStatus, 0) << clients << "\n" << r.Errors() << r.transcript;
        ASSERT_EQ(r.jobs.size(), clients == 56 ? 1u : 2u);
        const Lines first = JobLines(r.jobs[0]);
        // Seven lines stand before the rows: five of heading, the total and a blank.
        ASSERT_EQ(first.size(), 7u + 56u);
        EXPECT_EQ(first[7],
                  "5, 5, 0, 3, n, 000, A|1.    \xA3 200.00   Al Client001      1 High St "
                  "Lowtown   ");
        EXPECT_EQ(first.back(),
                  "5, 5, 0, 3, n, 000, A|56.    \xA3 145.00   Al Client056      1 "
                  "High St Lowtown   ");
        if (clients == 57) {
            const Lines second = JobLines(r.jobs[1]);
            // The second page repeats those seven lines and adds its single row.
            ASSERT_EQ(second.size(), 8u);
            EXPECT_EQ(second[3],
                      "2, 20, 150, 2, n, 000, C|                                        Page 2");
            // The total covers all 57 clients, not just this page: 57 * (200 + 144) / 2 = 9804.
            EXPECT_EQ(second[5],
                      "5, 2, 0, 3, n, 000, A|Total Cash for the period = \xA3"
                      "9804.00");
            EXPECT_EQ(second[7],
                      "5, 5, 0, 3, n, 000, A|57.    \xA3 144.00   Al Client057      1 "
                      "High St Lowtown   ");
        }
    }
}

// A client of same-day stays only has 0 nights: it takes a row but is not
// printed and takes no number.
TEST(ClientUsage, DaysReportSkipsZeroNights) {
    DataSet data;
    const DateValue in = Noon("10/03/08");
    // The days printed are the nights plus one: 01/03 to 04/03 is 3 nights and prints as 4 Days,
    // and 02/03 to 03/03 prints as 2 Days. The same-day stay of Brown does not become 1 Day but
    // drops out.
    data.Add(Addressed("Adams", "Ann", {"Tom"}), {Account(40.0f, in, "01/03/08", "04/03/08")});
    data.Add(Addressed("Brown", "Bob"), {Account(5.0f, in, "09/03/08", "09/03/08")});
    data.Add(Addressed("Cole", "Cy"), {Account(20.0f, in, "02/03/08", "03/03/08")});
    DiskDataSet disk;
    disk.Write(data);
    // 102 switches the report from cash to days. There is no total to print then, so 109 is
    // hidden.
    const RobotResult r = disk.Run(UsageScript("  tick 102\n  expect 109 hidden\n", "",
                                               "print \"Client Usage by Days - Page 1\" dialog\n"));
    ASSERT_EQ(r.exitStatus, 0) << r.Errors() << r.transcript;
    ASSERT_EQ(r.jobs.size(), 1u);
    // Cole gets number 2 although he is the third client. The rows follow the headings at once,
    // with no total or blank line between, and a client without cats prints empty braces.
    EXPECT_EQ(JobLines(r.jobs[0]),
              (Lines{
                  "0b, 20, 150, 2, n, 000, C| ",
                  "2b, 20, 0, 2, n, 000, C|Customer Stays (in days)",
                  "3, 20, 150, 2, n, 000, C|Between 01/03/08 and 31/03/08",
                  "3, 20, 150, 2, n, 000, C|                                       Page 1",
                  "0b, 20, 150, 2, n, 000, C| ",
                  "5, 2, 0, 3, n, 000, A|1.     4 Days   Ann Adams      1 High St Lowtown    {Tom}",
                  "5, 2, 0, 3, n, 000, A|2.     2 Days   Cy Cole      1 High St Lowtown    {}",
              }));
}

TEST(ClientUsage, DaysReportWithoutCatNames) {
    DataSet data;
    data.Add(Addressed("Adams", "Ann"), {Account(40.0f, Noon("10/03/08"), "01/03/08", "04/03/08")});
    DiskDataSet disk;
    disk.Write(data);
    const RobotResult r = disk.Run(
        UsageScript("  tick 102\n", "  untick 108\n", "print \"Client Usage by Days - Page 1\"\n"));
    ASSERT_EQ(r.exitStatus, 0) << r.Errors() << r.transcript;
    ASSERT_EQ(r.jobs.size(), 1u);
    // Without cat names the row has another layout and spacing: "5, 5" and "4  Days" in place of
    // "5, 2" and " 4 Days".
    EXPECT_EQ(JobLines(r.jobs[0]).back(),
              "5, 5, 0, 3, n, 000, A|1.    4  Days       Ann Adams      1 High St Lowtown   ");
}

// The dialog's boxes, and its date checks in order: the start date, the end
// date, then the two together.
TEST(ClientUsage, PeriodDialog) {
    DataSet data;
    DiskDataSet disk;
    // No clients are needed: the dialog's checks come before any counting, and the result window
    // still opens on an empty register.
    disk.Write(data);
    // A refused date leaves dialog 70 open beneath message dialog 16, so each step corrects only
    // the field at fault. An empty start date is refused first, then 31/2/8, then the end date
    // 00/03/08. An end of 28/02/08 is a valid date but lies before the start, so only the joint
    // check stops it. Equal dates pass as a period of one day, and the caption shows that 1/3/8
    // was taken as 01/03/08. The last pass cancels, and no result window follows.
    const RobotResult r = disk.Run(R"S(command 11874
dialog 70
  expect 101 ticked
  expect 108 ticked
  expect 109 unticked
  expect 106 ""
  expect 107 "10/03/08"
  expect 9 disabled
  tick 102
  expect 109 hidden
  tick 101
  expect 109 shown
  press 1
  dialog 16
    expect 101 "No such month!"
    expect 102 "Arrival/Start date"
    press 2
  set 106 "31/2/8"
  press 1
  dialog 16
    expect 101 "The date does not exist in that month !"
    press 2
  set 106 "1/3/8"
  set 107 "00/03/08"
  press 1
  dialog 16
    expect 101 "No such year!"
    expect 102 "Departure/End date"
    press 2
  set 107 "28/02/08"
  press 1
  dialog 16
    expect 101 "You seem to have entered wrong dates\nPlease check and try again"
    press 2
  set 107 "01/03/08"
  press 1
dialog "Financial Summary (01/03/08 to 01/03/08)"
  press 2
command 11874
dialog 70
  cancel
)S");
    EXPECT_EQ(r.exitStatus, 0) << r.Errors() << r.transcript;
}

}  // namespace
}  // namespace pawlodge::testing
