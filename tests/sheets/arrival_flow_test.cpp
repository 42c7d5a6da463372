// Make Arrival Sheet from the pick to the last job: what the check-in dialog
// opens with and writes, its checks, which jobs show the print dialog, the
// stop after a failed Sheet 1, the colour test page and the note book cut.
#include "tests/sheets/sheets_fixture.h"

namespace pawlodge::testing {
namespace {

// The tests share one client and two script pieces. Open() leaves the script inside dialog 6, so
// the text added to it must be indented dialog steps that end with a press or a cancel, and then
// the print statements.
class ArrivalFlowTest : public SheetsTest {
  protected:
    // Both certificates date from autumn 2026, so they cover a stay in December 2026. Tests that
    // need an old one change catLastVac[1], which is Mia's.
    static ClientRecord Baker() {
        ClientRecord c = MakeClient("Baker", "Bob", "BAKER001");
        c.style = "Mr";
        // Starts at 1 so that a test can tell whether printing got far enough to clear it.
        c.inactive = 1;
        // The "#R# " mark is not part of the shown text: control 113 is expected to read just
        // "Bites".
        c.notes = {"", "#R# Bites", "", ""};
        AddCat(c, 0, {"Max", "Moggy", "Ginger", 2020, 1, 0, 0, DateValueOf("01/10/26"), ""});
        AddCat(c, 1, {"Mia", "Moggy", "Grey", 2022, 2, 0, 0, DateValueOf("01/11/26"), ""});
        return c;
    }

    static std::string Open() { return "command 11857\n" + Pick("Baker") + "dialog 6\n"; }
    static std::string Dates() { return "  set 108 \"21/12/26\"\n  set 110 \"27/12/26\"\n"; }
};

TEST_F(ArrivalFlowTest, OpeningShowsTheStayAndWritesBothFiles) {
    WriteDataSet({Baker()});
    CurrentStay earlier;
    earlier.arrivalDate = "01/12/26";
    earlier.departureDate = "05/12/26";
    earlier.arrivalTime = "9am";
    earlier.labelNote = "Old note";
    earlier.labelHeading = "BAKER";
    // A text that differs from the right one, so the check after the run fails if the opening
    // leaves the old alert on file.
    earlier.alertText = "stale";
    Write("BAKER001.TXI", EncodeCurrentStay(earlier));
    Write("BAKER001.NTS", "Keep apart\r\n");
    // The script ends with cancel, so whatever the files hold afterwards was written by the
    // opening and not by OK. Controls 117 and 118 stand for the two cats, and 119 is hidden
    // because there is no third.
    Run(Open() + R"robot(  expect 101 "Mr Bob Baker"
  expect 102 "Max"
  expect 103 "Mia"
  expect 117 ticked
  expect 118 ticked
  expect 119 hidden
  expect 104 hidden
  expect 108 "01/12/26"
  expect 109 "9am"
  expect 110 "05/12/26"
  expect 116 "Vac Certs OK"
  expect 144 "Old note"
  expect 170 "BAKER"
  expect 123 "01/12/26"
  expect 124 "05/12/26"
  expect 113 "Bites"
  expect 147 ticked
  expect 147 disabled
  expect 146 unticked
  expect 151 shown
  expect 168 ticked
  expect 152 ""
  press 151
  dialog 52
    press 1
  press 9
  dialog "Help on the Check-in sheet"
    cancel
  cancel
)robot");
    // The opening wrote the stay (with its alert) and the visit dates.
    EXPECT_EQ(ReadStay("BAKER001").alertText, "Vac Certs OK");
    // Writing the new alert must keep the other fields of the earlier stay.
    EXPECT_EQ(ReadStay("BAKER001").labelNote, "Old note");
    const ClientRecord record = ReadClient("BAKER001");
    EXPECT_EQ(record.visitIn, "01/12/26");
    EXPECT_EQ(record.visitOut, "05/12/26");
    EXPECT_EQ(record.inactive, 1);  // nothing was printed
}

TEST_F(ArrivalFlowTest, AlertNamesTheValidityOfAnOldCertificate) {
    ClientRecord c = Baker();
    // With two years' validity this runs out on 01/11/26, while Max's lasts until 01/10/28. One
    // old certificate is enough for the alert.
    c.catLastVac[1] = DateValueOf("01/11/24");
    establishment.vaccinationYears = "2";
    WriteDataSet({c});
    Run(Open() + "  expect 116 \"At least one Vac Cert is more than 2 years old!\"\n  cancel\n");
}

// Button 2 on each message goes back to dialog 6 with the typed dates kept, so each step corrects
// only one date. November has 30 days; 20/12/26 is before 21/12/26; and 21/12/26 to 20/01/27 is 30
// nights, which brings up the long stay question. Only button 1 there lets the sheets print.
TEST_F(ArrivalFlowTest, DateChecksKeepTheDialogOpen) {
    WriteDataSet({Baker()});
    Run(Open() + R"robot(  set 108 "31/11/26"
  set 110 "27/12/26"
  press 1
  dialog 16
    expect 101 "The date does not exist in that month !"
    expect 102 "Arrival/Start date"
    press 2
  set 108 "21/12/26"
  set 110 "20/12/26"
  press 1
  dialog 16
    expect 101 "Departing/Starting before arrival!"
    expect 102 "Departure/End date"
    press 2
  set 110 "20/01/27"
  press 1
  dialog "Long Stay Query"
    press 2
  expect 110 "20/01/27"
  press 1
  dialog "Long Stay Query"
    press 1
print "Arrival Sheet-1"
print "Arrival Sheet-2"
print "Return Shee (3)"
)robot");
    EXPECT_EQ(ReadStay("BAKER001").departureDate, "20/01/27");
    EXPECT_EQ(ReadClient("BAKER001").visitOut, "20/01/27");
}

// Which job offers the print dialog, for each print-dialog mode and each
// choice of sheets to leave out.
TEST_F(ArrivalFlowTest, PrintDialogGoesWithTheFirstSheetPrinted) {
    struct Case {
        int mode;
        // Controls 141, 142 and 143 leave out Sheet 1, Sheet 2 and the return sheet. With 141
        // ticked in mode 1 or 2, the print dialog moves on to Sheet 2.
        std::string omit;  // "tick 14x" lines
        std::string jobs;  // the expected print statements
    } cases[] = {
        {1, "",
         "print \"Arrival Sheet-1\" dialog\nprint \"Arrival Sheet-2\" nodialog\n"
         "print \"Return Shee (3)\" nodialog\n"},
        {1, "  tick 141\n",
         "print \"Arrival Sheet-2\" dialog\nprint \"Return Shee (3)\" nodialog\n"},
        {1, "  tick 141\n  tick 142\n", "print \"Return Shee (3)\" dialog\n"},
        {1, "  tick 142\n",
         "print \"Arrival Sheet-1\" dialog\nprint \"Return Shee (3)\" nodialog\n"},
        {2, "",
         "print \"Arrival Sheet-1\" dialog\nprint \"Arrival Sheet-2\" nodialog\n"
         "print \"Return Shee (3)\" nodialog\n"},
        {2, "  tick 141\n",
         "print \"Arrival Sheet-2\" dialog\nprint \"Return Shee (3)\" nodialog\n"},
        {0, "  tick 141\n",
         "print \"Arrival Sheet-2\" nodialog\nprint \"Return Shee (3)\" nodialog\n"},
        {0, "  tick 141\n  tick 142\n  tick 143\n", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("mode " + std::to_string(c.mode) + " " + c.omit);
        printDialogOption = c.mode;
        // Makes the client inactive again, so the 0 checked below comes from this case's own run.
        WriteDataSet({Baker()});
        Run(Open() + Dates() + c.omit + "  press 1\n" + c.jobs);
        EXPECT_EQ(ReadStay("BAKER001").omitSheet[0], c.omit.find("141") != std::string::npos);
        // Every sheet left out or printed: the client is active again.
        EXPECT_EQ(ReadClient("BAKER001").inactive, 0);
    }
}

TEST_F(ArrivalFlowTest, FailedSheetOneStopsEverything) {
    // Sheet 1 needs a print dialog here, or there would be nothing to cancel.
    printDialogOption = 1;
    for (const char* outcome : {"cancel", "fail"}) {
        SCOPED_TRACE(outcome);
        // The first pass leaves a stay that arrives on 21/12/26. The next opening would copy that
        // date into the client record, and the check for an empty visitIn would fail.
        std::filesystem::remove(Path("BAKER001.TXI"));
        WriteDataSet({Baker()});
        Run(Open() + Dates() + "  press 1\nprint \"Arrival Sheet-1\" dialog " + outcome + "\n");
        const ClientRecord record = ReadClient("BAKER001");
        EXPECT_EQ(record.inactive, 1);
        EXPECT_EQ(record.visitIn, "");  // as the opening wrote it
        // OK saves the stay before the first job starts, so the typed dates are on file although
        // nothing was printed.
        EXPECT_EQ(ReadStay("BAKER001").arrivalDate, "21/12/26");
    }
}

// Only Sheet 1 can stop the run. The return sheet is still printed after Sheet 2 fails, and the
// client record is updated after both failures.
TEST_F(ArrivalFlowTest, LaterSheetsPrintWhateverTheOutcome) {
    WriteDataSet({Baker()});
    Run(Open() + Dates() +
        "  press 1\nprint \"Arrival Sheet-1\"\nprint \"Arrival Sheet-2\" fail\n"
        "print \"Return Shee (3)\" fail\n");
    EXPECT_EQ(ReadClient("BAKER001").inactive, 0);
    EXPECT_EQ(ReadClient("BAKER001").visitIn, "21/12/26");
}

TEST_F(ArrivalFlowTest, CancelledPickOrDialogPrintsNothing) {
    WriteDataSet({Baker()});
    // Two tries in one script: the first is cancelled at the pick, the second leaves dialog 6 by
    // button 2 after the dates were typed.
    Run("command 11857\ndialog 4\n  cancel\n" + Open() + Dates() + "  press 2\n");
    EXPECT_EQ(ReadClient("BAKER001").inactive, 1);
    EXPECT_EQ(ReadStay("BAKER001").arrivalDate, "");
}

TEST_F(ArrivalFlowTest, AutoMemoComesBeforeTheDialog) {
    WriteDataSet({Baker()});
    Write("BAKER001.ANT", "Ask about the bill");
    // Open() expects dialog 6 straight after the pick, so the steps are written out here with
    // dialog 63 between them.
    Run("command 11857\n" + Pick("Baker") + "dialog 63\n  press 2\ndialog 6\n  cancel\n");
}

TEST_F(ArrivalFlowTest, TestOptionPrintsTheColourTestPageInsteadOfThePenLabel) {
    WriteDataSet({Baker()});
    // The test page takes the place of the third job under the same job name. Its 39 lines are
    // numbered 0 to 38.
    const RobotResult r = Run(Open() + Dates() + R"robot(  press 1
print "Arrival Sheet-1"
print "Arrival Sheet-2"
print "Return Shee (3)"
lines 39
line 0 "3, 7, 0, 5, n, 000, A" "This is 000"
line 38 "3, 7, 0, 5, n, 109, A" "This is 109 "
)robot",
                              "-test");
    EXPECT_EQ(r.jobs.size(), 3u);
}

TEST_F(ArrivalFlowTest, NoCatComing) {
    WriteDataSet({Baker()});
    const RobotResult r = Run(Open() + Dates() + R"robot(  untick 117
  untick 118
  press 1
print "Arrival Sheet-1"
print "Arrival Sheet-2"
print "Return Shee (3)"
)robot");
    ASSERT_EQ(r.jobs.size(), 3u);
    // Sheet 1: the heads, the row end and six fillers.
    const auto& sheet1 = r.jobs[0].lines;
    // The checks below read up to index 33, so at least 34 lines are needed.
    ASSERT_GT(sheet1.size(), 33u);
    EXPECT_EQ(sheet1[25].layoutCode, "2b, 7, 1, 1, n, 000, A");
    EXPECT_EQ(sheet1[26].layoutCode, "2b, 7, -1, 1, n, 000, A");
    for (std::size_t i = 27; i < 33; ++i) {
        EXPECT_EQ(sheet1[i].layoutCode, "2, 1, 0, 4, n, 000, A") << i;
    }
    EXPECT_EQ(sheet1[33].layoutCode, "3, 0, 0, 1, n, 000, A");
    // The long day names stay; five fillers under no cat; no certificate
    // is needed for no cat.
    const auto& sheet2 = r.jobs[1].lines;
    EXPECT_EQ(sheet2[5].text, "");
    EXPECT_EQ(sheet2[8].text, "Arrives: Monday 21/12/26 (?)");
    EXPECT_EQ(sheet2[9].text, "Leaves: Sunday 27/12/26   (Stays 6 nights)");
    EXPECT_EQ(sheet2[14].layoutCode, "5, 7, 0, 5, n, 000, A");
    EXPECT_EQ(sheet2[15].layoutCode, "3, 12, 0, 1, n, 000, A");
    EXPECT_EQ(r.jobs[2].lines[11].text, "Monday 21/12/26 -> Sunday 27/12/26");
}

// The certificate mark looks ahead to the day the cats go home.
TEST_F(ArrivalFlowTest, NeedCertWhenACertificateRunsOutDuringTheStay) {
    // Certificates last one year here. Max's, from 01/10/26, covers the whole stay, so only Mia's
    // date decides the mark.
    struct Case {
        const char* lastVac;  // Mia's
        const char* departure;
        const char* mark;
    } cases[] = {
        {"01/11/26", "27/12/26", ""},
        {"01/12/25", "27/12/26", "-> NEED CERT <-"},  // runs out on 01/12/26
        {"25/12/25", "27/12/26", "-> NEED CERT <-"},  // runs out during the stay
        {"28/12/25", "27/12/26", ""},                 // runs out the day after
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lastVac);
        ClientRecord baker = Baker();
        baker.catLastVac[1] = DateValueOf(c.lastVac);
        WriteDataSet({baker});
        const RobotResult r =
            Run(Open() + "  set 108 \"21/12/26\"\n  set 110 \"" + c.departure + "\"\n" +
                "  press 1\nprint \"Arrival Sheet-1\"\nprint \"Arrival Sheet-2\"\n"
                "line 5 \"3b, 18, -1, 3, n, 300, A\" \"" +
                c.mark + "\"\nprint \"Return Shee (3)\"\n");
        EXPECT_EQ(r.jobs.size(), 3u);
    }
}

TEST_F(ArrivalFlowTest, LongNoteBookIsCutAtTheFootOfThePage) {
    WriteDataSet({Baker()});
    std::string notes;
    for (int i = 1; i <= 80; ++i) {
        // Note 1 is 6 characters and 130 x's, 136 in all, so the cut at 120 leaves 114 x's.
        notes += "Note " + std::to_string(i) + (i == 1 ? std::string(130, 'x') : "") + "\r\n";
    }
    Write("BAKER001.NTS", notes);
    const RobotResult r = Run(Open() + Dates() + R"robot(  press 1
print "Arrival Sheet-1"
print "Arrival Sheet-2"
print "Return Shee (3)"
lines 100
line 26 "4b, 1, 0, 1, n, 900, A" "Notes about:  Bob Baker    Max Mia "
line 99 "4b, 1, 0, 1, n, 900, A" "... 9 more lines of notes not printed"
line 98 "4, 1, 0, 1, n, 000, A" "Note 71"
)robot");
    ASSERT_EQ(r.jobs.size(), 3u);
    // A line longer than the page's is cut at 120 characters.
    EXPECT_EQ(r.jobs[2].lines[28].text, "Note 1" + std::string(114, 'x'));
}

}  // namespace
}  // namespace pawlodge::testing
