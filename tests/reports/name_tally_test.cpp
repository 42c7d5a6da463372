// The cat-name tally, its window lines and the printed list of popular names.
#include <gtest/gtest.h>

#include <cstdio>

#include "reports/name_tally.h"
#include "tests/reports/reports_fixture.h"

namespace pawlodge::testing {
namespace {

using Lines = std::vector<std::string>;

// Each call files `data` into a new memory file system, so two calls can differ only through
// something the tally itself keeps between runs.
NameTally Tally(const DataSet& data) {
    MemoryFileSystem memory;
    data.Into(memory);
    return TallyCatNames(memory, kMemoryDataDirectory, data.index);
}

// Joins the two parallel vectors by index, so that names, counts and their order are compared at
// once. `tallyCount` must be at least as long as `tallyName`.
std::vector<std::pair<std::string, int>> Rows(const NameTally& tally) {
    std::vector<std::pair<std::string, int>> rows;
    for (std::size_t i = 0; i < tally.tallyName.size(); ++i) {
        rows.emplace_back(tally.tallyName[i], tally.tallyCount[i]);
    }
    return rows;
}

TEST(NameTally, CountsNamesMostCommonFirstAndTellsCaseApart) {
    DataSet data;
    data.Add(Client("Adams", "Ann", {"Tom", "", "Kit", "tom"}));
    data.Add(Client("Brown", "Bob", {"Sox", "Kit"}));
    data.Add(Client("Cole", "Cy", {"Tom", "Kit", "Max"}));
    data.Add(Client("Dean", "Di", {"Sox"}), {}, /*writeRecord=*/false);
    // Names with equal counts stay in the order they were first met: tom, Sox, Max. The blank slot
    // of Adams is not counted, and the Sox of Dean is missed because he has no record, which
    // leaves Sox at 1.
    const std::vector<std::pair<std::string, int>> expected = {
        {"Kit", 3}, {"Tom", 2}, {"tom", 1}, {"Sox", 1}, {"Max", 1}};
    EXPECT_EQ(Rows(Tally(data)), expected);
    EXPECT_EQ(Rows(Tally(data)), expected) << "a second run counts the same";
}

TEST(NameTally, NamesPastThe600thAreCountedTogether) {
    DataSet data;
    int name = 0;
    // 110 clients with 6 cats each give 660 different names, Cat0 to Cat659, which is 60 more than
    // the tally lists singly.
    for (int client = 0; client < 110; ++client) {
        std::vector<std::string> cats;
        for (int slot = 0; slot < 6; ++slot) {
            cats.push_back("Cat" + std::to_string(name++));
        }
        char surname[24];
        std::snprintf(surname, sizeof surname, "Client%03d", client);
        data.Add(Client(surname, "Al", cats));
    }
    // Adds no new name: Cat0 is among the first 600 and rises to 2, while Cat605 lies past them
    // and goes to the common row.
    data.Add(Client("Zed", "Zo", {"Cat0", "Cat605"}));
    const NameTally tally = Tally(data);
    // 600 names and the common row.
    ASSERT_EQ(tally.Distinct(), 601);
    EXPECT_EQ(tally.tallyName[0], "Cat0");
    EXPECT_EQ(tally.tallyCount[0], 2);
    EXPECT_EQ(tally.tallyName[599], "Cat599");
    // The common row stays last although its count is far above that of Cat0, so it takes no part
    // in the sorting.
    EXPECT_EQ(tally.tallyName[600], "(others)");
    // 60 names past the limit plus the second Cat605 make 61.
    EXPECT_EQ(tally.tallyCount[600], 660 - 600 + 1);
}

TEST(NameTally, WindowLines) {
    NameTally tally;
    tally.tallyName = {"Kit", "Tom", "tom", "Sox"};
    tally.tallyCount = {3, 2, 1, 1};
    // false picks the names borne more than once, true those borne once. The closing line counts
    // the rows shown, not the whole tally, and an empty tally still gives the blank line and a
    // count of 0.
    EXPECT_EQ(NameWindowLines(tally, false),
              (Lines{"\tKit\t3", "\tTom\t2", " ", "2 Unique Names"}));
    EXPECT_EQ(NameWindowLines(tally, true), (Lines{"\ttom\t1", "\tSox\t1", " ", "2 Unique Names"}));
    EXPECT_EQ(NameWindowLines(NameTally{}, false), (Lines{" ", "0 Unique Names"}));
}

TEST(NameTally, NameLineHasTheCountAtTheSixteenthCharacter) {
    EXPECT_EQ(PopularNameLine("Bob", 2), "Bob            2        ");
    // A name is cut to 15 characters and the count follows in a field of 9, 24 in all. A name that
    // fills its 15 runs straight into the count.
    EXPECT_EQ(PopularNameLine("Mr Tiddlesworthy", 123), "Mr Tiddlesworth123      ");
    EXPECT_EQ(PopularNameLine("Kit", 7).size(), 24u);
}

// 31 names that several cats bear: pages of 30 and 1, each with its heading,
// the first one holding nothing of the rate card printed before it.
TEST(NameTally, PopularNamesPrintInPagesOfThirty) {
    DataSet data;
    for (int client = 0; client < 31; ++client) {
        const std::string cat = "Cat" + std::to_string(100 + client);
        char surname[24];
        std::snprintf(surname, sizeof surname, "Client%03d", client);
        // Each client has the same name twice, so 31 names reach a count of 2 without being shared
        // between clients. The "Only" names occur once each and stay off the popular list.
        data.Add(Client(surname, "Al", {cat, cat, "Only" + std::to_string(client)}));
    }
    DiskDataSet disk;
    disk.Write(data);
    // 33 lines are 3 of heading and 30 names, Cat100 to Cat129; the second page has 3 and Cat130.
    // The heading gives the full 31 on both pages. Command 11881 lists the 31 names that occur
    // once, and so prints two pages as well.
    const RobotResult r = disk.Run(R"S(command 11879
print "Rates"
command 11877
dialog "Most Popular Names"
  press 1
print "pop list" nodialog
lines 33
line 0 "1, 4, 0, 1, n, 000, A" " "
line 1 "3, 4, 0, 1, n, 000, A" "The 31 cats whose name occurs more than once"
line 2 "3, 4, 0, 1, n, 000, A" " "
line 3 "3b, 4, 0, 1, n, 000, A" "Cat100         2        "
line 32 "3b, 4, 0, 1, n, 000, A" "Cat129         2        "
print "pop list" nodialog
lines 4
line 1 "3, 4, 0, 1, n, 000, A" "The 31 cats whose name occurs more than once"
line 3 "3b, 4, 0, 1, n, 000, A" "Cat130         2        "
command 11881
dialog "Most Popular Names"
  press 1
print "pop list" nodialog
print "pop list" nodialog
command 11877
dialog 76
  press 102
  press 2
)S");
    EXPECT_EQ(r.exitStatus, 0) << r.Errors() << r.transcript;
}

TEST(NameTally, UniqueNamesWindow) {
    DataSet data;
    data.Add(Client("Adams", "Ann", {"Tom", "Kit"}));
    data.Add(Client("Brown", "Bob", {"Tom"}));
    DiskDataSet disk;
    disk.Write(data);
    // Both commands open a window with the same caption and differ in the names shown: 11881 those
    // borne once, 11877 those borne more often. Tom reaches 2 across two clients.
    const RobotResult r = disk.Run(R"S(command 11881
dialog "Most Popular Names"
  expect 101 "\tKit\t1\n \n1 Unique Names"
  press 2
command 11877
dialog "Most Popular Names"
  expect 101 "\tTom\t2\n \n1 Unique Names"
  cancel
)S");
    EXPECT_EQ(r.exitStatus, 0) << r.Errors() << r.transcript;
}

}  // namespace
}  // namespace pawlodge::testing
