// "&List All Clients": its loop of list and details, the numbered client
// listing it prints and the client details page ("Full Client List", and
// "Cat Details" from See Client Details).
#include "sheets/client_listing.h"

#include "tests/sheets/sheets_fixture.h"

namespace pawlodge::testing {
namespace {

TEST(ClientListingLines, LineAndHeading) {
    ClientRecord c = MakeClient("Smith", "Jo", "SMITH001");
    // An empty address line still brings its separating space, so "2 High St" and "Leeds" stand
    // two spaces apart, while an empty cat slot disappears together with its comma.
    c.address = {"2 High St", "", "Leeds", "LS1"};
    c.telephone = "0113";
    c.catName = {"Tom", "", "Kit", "", "", ""};
    EXPECT_EQ(ClientListingLine(c), "Smith Jo  (Tom, Kit)   2 High St  Leeds LS1  -  0113");
    // An inactive client is marked by four dots before the surname, and a client without cats
    // keeps the empty brackets.
    c.inactive = 1;
    c.catName = {};
    EXPECT_EQ(ClientListingLine(c), "....Smith Jo  ()   2 High St  Leeds LS1  -  0113");
    // The hour prints without a leading zero but the minutes keep theirs: 09:05 becomes "9:05".
    const std::int64_t now = *ParseRobotTime("2026-12-18 09:05:00");
    EXPECT_EQ(ClientListingHeading(3, now, 2),
              "3 Registered Clients at  9:05 hrs.  18/12/2026  -  Page 2");
}

class ClientListingTest : public SheetsTest {
  protected:
    // In surname order, so that Adams, Brown and Clark are rows 0, 1 and 2 of list 944 in the
    // scripts below.
    static std::vector<ClientRecord> Three() {
        ClientRecord a = MakeClient("Adams", "Cy", "ADAMS001");
        a.catName[0] = "Tom";
        ClientRecord b = MakeClient("Brown", "Ed", "BROWN001");
        b.inactive = 1;
        b.telephone = "0113";
        ClientRecord c = MakeClient("Clark", "Di", "CLARK001");
        c.catName = {"Kit", "Pip", "", "", "", ""};
        return {a, b, c};
    }
};

// Pressing 102 with no row selected ends the command, so the script starts it again. After a
// details page is printed or closed, dialog 10 comes back and the loop goes on. The listing's 6
// lines are three of heading and one for each client.
TEST_F(ClientListingTest, ListLoopDetailsAndPrint) {
    printDialogOption = 1;
    WriteDataSet(Three());
    const RobotResult r = Run(R"robot(command 11855
dialog 10
  press 102
message "No Line Selected" "Error"
command 11855
dialog 10
  select 944 1
  press 102
  dialog 12
    expect title "Client's Full Details"
    press 101
print "Full Client List" dialog
line 1 "2b, 4, 0, 1, n, 700, A" "....Mrs. Ed Brown"
dialog 10
  press 105
  message "Not Yet Implemented" "Update"
  press 9
  dialog "Full Client List Help"
    cancel
  dblclick 944 2
  dialog 12
    press 2
dialog 10
  press 101
print "Client Listing" dialog
lines 6
line 0 "2, 2, 0, 1, n, 000, A" " "
line 1 "3b, 2, 0, 1, n, 000, C" "3 Registered Clients at  10:00 hrs.  18/12/2026  -  Page 1"
line 2 "2, 2, 0, 1, n, 000, A" " "
line 3 "5, 2, 0, 1, n, 000, A" "Adams Cy  (Tom)        -  "
line 4 "5, 2, 0, 1, n, 000, A" "....Brown Ed  ()        -  0113"
line 5 "5, 2, 0, 1, n, 000, A" "Clark Di  (Kit, Pip)        -  "
)robot");
    EXPECT_EQ(r.jobs.size(), 2u);
}

// A page takes 65 clients below its 3 heading lines, so 66 clients give one page of 68 lines and
// one of 4. The count in the heading is the total, not that of the page.
TEST_F(ClientListingTest, ListingPagesOfSixtyFive) {
    std::vector<ClientRecord> clients;
    for (int n = 1; n <= 66; ++n) {
        char surname[32];
        char stem[32];
        // The padded numbers make name order the same as number order, so the 65th client listed
        // is Client065.
        std::snprintf(surname, sizeof surname, "Client%03d", n);
        std::snprintf(stem, sizeof stem, "C%07d", n);
        clients.push_back(MakeClient(surname, "Al", stem));
    }
    // The option decides only whether the first page brings up the print dialog; the second page
    // follows without one in both modes.
    for (const int mode : {1, 0}) {
        SCOPED_TRACE(mode);
        printDialogOption = mode;
        WriteDataSet(clients);
        Run(std::string("command 11855\ndialog 10\n  press 101\n") + "print \"Client Listing\" " +
            (mode == 0 ? "nodialog" : "dialog") + R"robot(
lines 68
line 1 "3b, 2, 0, 1, n, 000, C" "66 Registered Clients at  10:00 hrs.  18/12/2026  -  Page 1"
line 67 "5, 2, 0, 1, n, 000, A" "Client065 Al  ()        -  "
print "Client Listing" nodialog
lines 4
line 1 "3b, 2, 0, 1, n, 000, C" "66 Registered Clients at  10:00 hrs.  18/12/2026  -  Page 2"
line 3 "5, 2, 0, 1, n, 000, A" "Client066 Al  ()        -  "
)robot");
    }
}

// The details page is the same whichever command prints it.
TEST_F(ClientListingTest, DetailsPageFromBothCommands) {
    std::vector<ClientRecord> clients = Three();
    ClientRecord& clark = clients[2];
    clark.address = {"9 Elm Road", "", "", "York"};
    clark.vet = "Elm Vets";
    clark.catBirthYear[0] = 2020;
    clark.catSex[0] = 4;
    clark.catLastVac[0] = DateValueOf("01/03/26");
    clark.catChipped[0] = 2;
    WriteDataSet(clients);
    // Clark is reached by row 2 of the list first, then by a search for the surname.
    const RobotResult r = Run(R"robot(command 11855
dialog 10
  select 944 2
  press 102
  dialog 12
    press 101
print "Full Client List"
dialog 10
  press 2
command 11859
dialog 4
  set 102 "Clark"
  press 1
dialog 2
  press 1
dialog 12
  press 101
print "Cat Details"
)robot");
    ASSERT_EQ(r.jobs.size(), 2u);
    // The second job must match the first line for line, so the texts checked below on the first
    // hold for both.
    ExpectLines(r.jobs[1], LinesOf(r.jobs[0]));
    const auto& lines = r.jobs[0].lines;
    ASSERT_GT(lines.size(), 20u);
    EXPECT_EQ(lines[1].text, "Mrs. Di Clark");
    EXPECT_EQ(lines[2].text, "{Printed 18/12/2026}");
    EXPECT_EQ(lines[4].text, "9 Elm Road");
    EXPECT_EQ(lines[18].text, "Kit");
    // Sex code 4 prints as "f", and a birth year of 2020 gives 6 on a page printed in 2026.
    EXPECT_EQ(lines[19].text, "f/6");
    // Only month and year are printed, the month without a leading zero and with a space after the
    // year.
    EXPECT_EQ(lines[22].text, "3/26 ");
    EXPECT_EQ(lines[23].text, "C+/I?");
}

}  // namespace
}  // namespace pawlodge::testing
