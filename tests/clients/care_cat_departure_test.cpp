// The cat-departure question and the Other Cats list.
#include "clients/cat_departure.h"
#include "clients/other_cats.h"
#include "store/departed_cats.h"
#include "tests/clients/care_fixture.h"

namespace pawlodge::testing {
namespace {

// Follows a cat that leaves its client, from the blanked name on the details form into the
// client's XC2 file and on to the Other Cats list. The form tests run robot scripts and then read
// the written files back, while the reason and list tests mostly call the functions directly. The
// XC2 file has a fixed number of slots with the newest departure in slot 9, which starts after a
// 4-byte header and nine earlier slots. The tests depend on that order, because both the filing
// and the list use it.
constexpr std::size_t kSlot9 = 4 + 9 * DepartedCat::kSize;

// Registers a client with three cats, of which only Tom has full details. Blanking Tom therefore
// shows a known birth year and blanking Kit an unknown one.
class CareCatDeparture : public CareTest {
  protected:
    ClientRecord smith = MakeClient("Smith", "Jo", "SmithJo1", {"Tom", "Sue", "Kit"});

    void SetUp() override {
        smith.catSex[0] = 3;
        smith.catColour[0] = "Ginger";
        smith.catBreed[0] = "Persian";
        smith.catBirthYear[0] = 2020;
        Register({smith});
    }

    // Edit Client Details with the name of cat row `row` blanked, then the
    // departure question answered by `answer`.
    std::string BlankCat(int row, const std::string& answer) {
        // The name fields of the cat rows are six ids apart: row 0 is 111, row 1 is 117 and row 2
        // is 123. Saving with a name blanked opens dialog 50, so the answer must be lines indented
        // for that dialog, each with its own line end.
        return "command 11854\n" + Pick("Smith") + "dialog \"Full Client Information\"\n  set " +
               std::to_string(111 + 6 * row) + " \"\"\n  press 1\n  dialog 50\n" + answer;
    }
};

TEST_F(CareCatDeparture, FirstDepartureFilesTheCatInSlotNineOfANewFile) {
    // Radio 103 is ticked when the question opens. The script ticks 101 instead, which is filed as
    // "Lost" below.
    Run(BlankCat(0,
                 "    expect title \"Change to Cats noted.\"\n"
                 "    expect 110 \"What happened to Tom ?\"\n"
                 "    expect 103 ticked\n"
                 "    tick 101\n"
                 "    set 108 \"Got out of the garden\"\n"
                 "    press 1\n"
                 "    message \"Tom has been moved to Jo Smith's 'Other Cats' list\" "
                 "\"Other Cats\"\n"));
    const std::string bytes = Read("SmithJo1.XC2");
    // The file has its full size from the first departure on. The test stops on a mismatch because
    // the offsets below would run past the end of a shorter file.
    ASSERT_EQ(bytes.size(), DepartedCatFile::kSize);
    const DepartedCatFile file = DecodeDepartedCatFile(bytes);
    EXPECT_EQ(file.headerWord, 0);
    // The earlier slots stay blank, so a new file fills from the end and not from slot 0.
    for (int i = 0; i < 9; ++i) {
        EXPECT_EQ(file.slots[i], DepartedCat{}) << i;
    }
    // The newest departure at its offsets.
    EXPECT_EQ(bytes.substr(kSlot9, 8), std::string("\x03\0\0\0\0\0\0\0", 8));
    // Each text is compared together with its closing NUL, so a text that ran on would be noticed.
    // The lengths are given because the literals contain that NUL.
    EXPECT_EQ(bytes.substr(kSlot9 + 8, 7), std::string("Ginger\0", 7));
    EXPECT_EQ(bytes.substr(kSlot9 + 33, 4), std::string("Tom\0", 4));
    EXPECT_EQ(bytes.substr(kSlot9 + 46, 8), std::string("Persian\0", 8));
    EXPECT_EQ(bytes.substr(kSlot9 + 59, 22), std::string("Got out of the garden\0", 22));
    EXPECT_EQ(bytes[kSlot9 + 140], '\0');
    // The age is the departure year less the birth year, 2026 - 2020 = 6, without regard to the
    // month.
    const std::string born = "Born 2020,   Departed 18/12/26,   age 6";
    EXPECT_EQ(bytes.substr(kSlot9 + 221, born.size() + 1), born + '\0');
    EXPECT_EQ(bytes.substr(kSlot9 + 352, 5), std::string("Lost\0", 5));
    // The form closed the gap and saved the client.
    const ClientRecord saved = ReadClient("SmithJo1");
    // Sue moves up from row 1 and Kit from row 2, which leaves the third row blank.
    EXPECT_EQ(saved.catName[0], "Sue");
    EXPECT_EQ(saved.catName[1], "Kit");
    EXPECT_EQ(saved.catName[2], "");
}

TEST_F(CareCatDeparture, CancelLeavesTheCatAndWritesNoFile) {
    // The form goes on and saves the client with the cat unchanged.
    Run(BlankCat(1, "    tick 102\n    press 2\n"));
    // Ticking a reason has no effect until the question is accepted, so no file appears, not even
    // an empty one.
    EXPECT_FALSE(Exists("SmithJo1.XC2"));
    EXPECT_EQ(ReadClient("SmithJo1").catName[1], "Sue");
}

TEST_F(CareCatDeparture, TheEleventhDepartureDropsTheOldest) {
    DepartedCatFile file;
    // A value other than 0 shows that the header word is carried over when the file is written
    // again. A new file gets 0.
    file.headerWord = 77;
    for (int i = 0; i < DepartedCatFile::kSlots; ++i) {
        file.slots[i].catName = "Cat" + std::to_string(i);
        file.slots[i].catSex = 1;
    }
    Write("SmithJo1.XC2", EncodeDepartedCatFile(file));
    Run(BlankCat(2,
                 "    tick 104\n    press 1\n"
                 "    message \"Kit has been moved to Jo Smith's 'Other Cats' list\" *\n"));
    const DepartedCatFile after = DecodeDepartedCatFile(Read("SmithJo1.XC2"));
    EXPECT_EQ(after.headerWord, 77);
    // Every slot moves down by one: Cat0 drops out, Cat1 lands in slot 0 and Cat9 in slot 8, which
    // frees slot 9 for Kit.
    for (int i = 0; i < 9; ++i) {
        EXPECT_EQ(after.slots[i].catName, "Cat" + std::to_string(i + 1));
    }
    EXPECT_EQ(after.slots[9].catName, "Kit");
    EXPECT_EQ(after.slots[9].reason, "Unknown reason");
    // Kit has no birth year, so the year shows as "?" and the age is left out altogether.
    EXPECT_EQ(after.slots[9].bornText, "Born ?,   Departed 18/12/26");
}

TEST_F(CareCatDeparture, AnOtherCatsFileThatCannotBeReadIsNotOverwritten) {
    Write("SmithJo1.XC2", "earlier departures");
    // The file exists but reading it fails. That must not be taken for a missing file, because a
    // new file would then replace the earlier departures.
    faults_.unreadable = {"SmithJo1.XC2"};
    // The question stays open after the message, so the script has to cancel it with the last
    // press.
    Run(BlankCat(0, "    press 1\n    message \"" + Path("SmithJo1.XC2") +
                        " could not be read.\\nTom stays in the client's list of cats.\" "
                        "\"Other Cats\"\n    press 2\n"));
    EXPECT_EQ(Read("SmithJo1.XC2"), "earlier departures");
    EXPECT_EQ(ReadClient("SmithJo1").catName[0], "Tom");
}

TEST(CareDepartedCat, ReasonsBornTextAndNote) {
    EXPECT_EQ(DepartureReasonText(DepartureReason::Lost), "Lost");
    // A death is filed without any reason text, so that nothing stands before the colon in the
    // list.
    EXPECT_EQ(DepartureReasonText(DepartureReason::Death), "");
    EXPECT_EQ(DepartureReasonText(DepartureReason::NewHome), "Rehomed");
    EXPECT_EQ(DepartureReasonText(DepartureReason::Other), "Unknown reason");
    // 2008 - 2003 gives age 5. A year of 0 means not known and drops the age.
    EXPECT_EQ(DepartureBornText(2003, "01/02/08", 2008), "Born 2003,   Departed 01/02/08,   age 5");
    EXPECT_EQ(DepartureBornText(0, "01/02/08", 2008), "Born ?,   Departed 01/02/08");
    // A damaged year: no year below 0, no age for a year still to come.
    EXPECT_EQ(DepartureBornText(-1, "01/02/08", 2008), "Born ?,   Departed 01/02/08");
    // A birth year after the departure keeps its year but shows "age ?" where the sum would give
    // -1.
    EXPECT_EQ(DepartureBornText(2009, "01/02/08", 2008), "Born 2009,   Departed 01/02/08,   age ?");
    // Equal years give a real age of 0, which is printed and not taken as unknown.
    EXPECT_EQ(DepartureBornText(2008, "01/02/08", 2008), "Born 2008,   Departed 01/02/08,   age 0");

    CatEntry cat;
    cat.catName = "Tom";
    cat.catSex = 4;
    const DepartedCat filed =
        MakeDepartedCat(cat, DepartureReason::NewHome, std::string(90, 'n'), "01/02/08", 2008);
    // The note is cut to 78 characters, so 12 of the 90 are lost.
    EXPECT_EQ(filed.note, std::string(78, 'n'));
    EXPECT_EQ(filed.catSex, 4);
    EXPECT_EQ(filed.spare, 0);
    EXPECT_EQ(filed.reason, "Rehomed");
}

class CareOtherCats : public CareTest {
  protected:
    ClientRecord smith = MakeClient("Smith", "Jo", "SmithJo1", {"Tom"});

    void SetUp() override { Register({smith}); }

    // Calls the composer directly on the test's data folder, so the lines can be compared without
    // opening a dialog.
    OtherCatsPage Compose(OtherCatsForm form) const {
        return ComposeOtherCats(disk_, DataDirectory(), smith, form);
    }

    // Fills only the last two slots, as two departures would. Bob has neither reason nor note and
    // Sue has both, so both shapes of entry are covered. The eight blank slots must add no lines.
    void WriteDeparted() {
        DepartedCatFile file;
        file.slots[8].catName = "Bob";
        file.slots[8].catBreed = "Manx";
        file.slots[8].catColour = "Black";
        file.slots[8].reason = "";
        file.slots[8].bornText = "Born 2001,   Departed 03/04/05,   age 4";
        file.slots[9].catName = "Sue";
        file.slots[9].catBreed = "Moggy";
        file.slots[9].catColour = "Grey";
        file.slots[9].reason = "Rehomed";
        file.slots[9].note = "To her sister";
        file.slots[9].bornText = "Born ?,   Departed 06/07/08";
        Write("SmithJo1.XC2", EncodeDepartedCatFile(file));
    }
};

TEST_F(CareOtherCats, OtherCatsFormListsOlderNotesThenDepartedCats) {
    CatNoteRecord older;
    older.sexCode = 4;
    older.name = "Fluff";
    older.breed = "Siamese";
    older.colour = "Cream";
    older.note = "Shy with dogs";
    older.dateOfBirth = "1990";
    older.notifiedLabel = "Vet";
    older.notifiedValue = "Yes";
    CatNoteRecord plain;
    plain.sexCode = 9;
    plain.name = "Max";
    // The older file is simply one record after another, so the encoded records are joined with
    // nothing between them.
    Write("SmithJo1.XCT", EncodeCatNoteRecord(older) + EncodeCatNoteRecord(plain));
    WriteDeparted();
    const OtherCatsPage page = Compose(OtherCatsForm::OtherCats);
    // This heading starts with a line break and belongs to a list that has entries. A client
    // without files gets the Special Notes heading even on this form.
    EXPECT_EQ(page.heading, "\nSummary of previous cats belonging to Jo Smith");
    // An older cat keeps its commas when fields are empty, and a line of one blank closes each
    // entry. Sex code 4 shows as f and 9 as M. A note gets a line only when there is one, and that
    // of a departed cat is indented.
    EXPECT_EQ(page.lines, (std::vector<std::string>{
                              "Fluff, Siamese, Cream, f, DOB = 1990, Notified (Vet) = Yes",
                              "Shy with dogs",
                              " ",
                              "Max, , , M, DOB = , Notified () = ",
                              " ",
                              "Bob  Manx  Black :    Born 2001,   Departed 03/04/05,   age 4",
                              "Sue  Moggy  Grey Rehomed:    Born ?,   Departed 06/07/08",
                              "     To her sister",
                          }));
}

TEST_F(CareOtherCats, SpecialNotesFormListsNoteBookLinesThenDepartedCats) {
    Write("SmithJo1.NTS", "Feeds twice a day\r\n\r\n  ..  \r\nKey under mat\r\n");
    // Empty lines and lines of only dots and blanks are left out. Each line kept ends with one
    // blank, which the expected texts must include.
    EXPECT_EQ(Compose(OtherCatsForm::SpecialNotes).lines,
              (std::vector<std::string>{"Feeds twice a day ", "Key under mat "}));
    WriteDeparted();
    const OtherCatsPage page = Compose(OtherCatsForm::SpecialNotes);
    EXPECT_EQ(page.heading, "Special Notes for:  Jo Smith");
    // Two note book lines, one line for Bob and two for Sue make five. The size is asserted first
    // because the next check indexes into the lines.
    ASSERT_EQ(page.lines.size(), 5u);
    EXPECT_EQ(page.lines[2], "Bob  Manx  Black :    Born 2001,   Departed 03/04/05,   age 4");
}

TEST_F(CareOtherCats, AClientWithoutFilesGivesAnEmptyList) {
    // Missing files are no error on either form: the heading is still set and the list is empty.
    for (OtherCatsForm form : {OtherCatsForm::OtherCats, OtherCatsForm::SpecialNotes}) {
        const OtherCatsPage page = Compose(form);
        EXPECT_EQ(page.heading, "Special Notes for:  Jo Smith");
        EXPECT_TRUE(page.lines.empty());
    }
}

TEST_F(CareOtherCats, TheDetailsViewOpensTheList) {
    Write("SmithJo1.NTS", "Key under mat\r\n");
    // Takes the user's way to the same list: button 103 of the details view opens dialog 52. The
    // script closes the list first and then the view beneath it.
    Run("command 11859\n" + Pick("Smith") +
        "dialog 12\n"
        "  press 103\n"
        "  dialog 52\n"
        "    expect title \"Other Cats\"\n"
        "    expect 102 \"Special Notes for:  Jo Smith\"\n"
        "    expect 101 \"Key under mat \"\n"
        "    press 1\n"
        "  press 2\n");
}

}  // namespace
}  // namespace pawlodge::testing
