// The three arrival sheets line by line, text and layout code, for a client
// with three cats: Tom (neutered male, vaccinated), Sooty (female, left at
// home) and Bella (neutered female, no vaccination date).
#include "tests/sheets/sheets_fixture.h"

namespace pawlodge::testing {
namespace {

// Each test writes Archer's data, checks in the first and third cat, and compares the printed jobs
// in order: job 0 is the admission register, job 1 holds the coming-soon and house return halves,
// and job 2 is the return sheet with the pen label. The cat left at home sits between the other
// two, so code that took the first two slots instead of the ticked ones would print the wrong
// names.
class ArrivalSheetsTest : public SheetsTest {
  protected:
    static ClientRecord Archer() {
        ClientRecord c = MakeClient("Archer", "Ann", "ARCHE001");
        // Sheet 1 prints one line for each part and puts the telephone number on the last one.
        // Sheet 2 joins all four with commas on a single line.
        c.address = {"1 Mill Lane", "Oakley", "Bedford", "MK43 7AA"};
        c.telephone = "01234 567890";
        // The two colons at the end are not printed: the sheets expect "Mobile: 07700 900123".
        c.mobile = "07700 900123::";
        c.vet = "Oakley Vets";
        // The second note loses its "#R# " mark and is printed with 900 in its layout code instead
        // of 000. The empty third note still takes a line of its own on Sheet 1.
        c.notes = {"Nervous of dogs", "#R# Diabetic: insulin at 8", "", "Brush daily"};
        // The gap in the middle is deliberate test data. Sheet 1 joins the three entries as they
        // stand, "Chicken, , Tuna", while the return sheet gives a line only to the two that are
        // filled in.
        c.favouriteFoods[0] = {"Chicken", "", "Tuna"};
        // An empty last entry leaves its separator behind, so Sheet 1 ends the line with "Beef, ".
        c.forbiddenFoods[0] = {"Milk", "Beef", ""};
        c.lastIn = "01/06/26";
        c.lastOut = "08/06/26";
        // Starts inactive so that the check for 0 after printing shows that the run changed it.
        c.inactive = 1;
        // Printed as "m/7": sex 3 gives m, and 2026 - 2019 gives 7. The 2 and 1 after the sex
        // become "C+/I-", and the date becomes "1/26 ". The certificate lasts until 01/01/27, past
        // the departure on 27/12/26.
        AddCat(c, 0, {"Tom", "Siamese", "Seal", 2019, 3, 2, 1, DateValueOf("01/01/26"), ""});
        // She is unticked in every check-in, so neither her name nor her details may turn up in an
        // expected line.
        AddCat(c, 1, {"Sooty", "Moggy", "Black", 2024, 2, 0, 0, DateValueOf("01/06/25"), ""});
        AddCat(c, 2, {"Bella", "Persian", "White", 2021, 4, 1, 2, 0, ""});
        return c;
    }

    // The check-in of Tom and Bella from Monday 21/12/26 to Sunday 27/12/26.
    static std::string CheckIn(const std::string& times, const std::string& more) {
        // Both arguments are put into the script as they are, so each must be made of whole lines,
        // indented by two spaces and ended by a newline, or be empty. Control 118 is the second
        // cat, Sooty. The script ends by pressing button 1, so the caller goes on with the print
        // statements.
        return "command 11857\n" + Pick("Archer") +
               "dialog 6\n"
               "  set 108 \"21/12/26\"\n"
               "  set 110 \"27/12/26\"\n" +
               times + "  untick 118\n" + more + "  press 1\n";
    }
};

// Per night, no colour, no arrival foot and no standard extra; every note
// and label text filled in, the note book printed on the pen label.
TEST_F(ArrivalSheetsTest, EveryLineByTheNightInBlack) {
    WriteDataSet({Archer()});
    // These two lines come out at the end of the third job, under the "Notes about:" heading. The
    // test in colour writes no such file, and its third job ends at the client's name.
    Write("ARCHE001.NTS", "Likes the top shelf\r\nFeed late\r\n");
    // Each text typed here can be found again in one place or more. The times go in brackets
    // behind the dates, and "4pm" is also the pick-up time. 152 becomes the special note and 154
    // the last two lines of Sheet 1; 156 and 157 go to the arrival and the return half of Sheet 2;
    // 144 and 170 go to the label. A text of two lines takes two printed lines.
    const RobotResult r = Run(CheckIn(R"(  set 109 "10am"
  set 111 "4pm"
)",
                                      R"(  set 144 "Give tablet"
  set 170 "ARCHER"
  set 152 "Owner away in Spain"
  set 154 "Line one\r\nLine two"
  tick 155
  set 156 "Arrive A\r\nArrive B"
  set 157 "Depart A"
  tick 169
)") + R"robot(print "Arrival Sheet-1" nodialog
print "Arrival Sheet-2" nodialog
print "Return Shee (3)" nodialog
)robot");
    // The comparisons below index the jobs, so a missing one has to end the test here.
    ASSERT_EQ(r.jobs.size(), 3u);

    // The filler that stands in for cat rows on Sheet 1. Two cats leave four of them; with no cat
    // at all there are six.
    const std::string fill = "2, 1, 0, 4, n, 000, A";
    const std::string body = "4, 4, 0, 1, n, 000, A";
    // 21/12/26 to 27/12/26 counts as 6 nights. Each cat takes a run of lines, the name first and
    // then its details, most of them with -1 in the third place of the layout code. Tom's run is
    // followed directly by Bella's, with no gap for Sooty. The certificate alert comes after the
    // client's notes, and the text from control 154 closes the sheet.
    ExpectLines(r.jobs[0], {
                               {"0b, 8, 50, 2, u, 000, C", "Purrfect Lodge"},
                               {"5, 0, 0, 3, n, 000, C", "A d m i s s i o n   R e g i s t e r"},
                               {"2, 14, 100, 5, n, 310, A", "Arrive: Monday 21/12/26 (10am)"},
                               {"2, 14, 0, 5, n, 310, A", "Leave: Sunday 27/12/26 (4pm)"},
                               {"2, 20, 0, 4, n, 310, A", "(6 nights)"},
                               {"2b, 2, 20, 1, n, 000, A", " "},
                               {"2b, 4, 0, 1, n, 000, A", "Mrs. Ann Archer"},
                               {body, "1 Mill Lane"},
                               {body, "Oakley"},
                               {body, "Bedford"},
                               {body, "MK43 7AA                  Telephone: 01234 567890"},
                               {body, "                                 Mobile: 07700 900123"},
                               {"2b, 12, 1, 1, n, 000, A", " "},
                               {"2b, 12, 1, 1, n, 000, A", " "},
                               {"2b, 3, 20, 1, u, 000, A", "Name "},
                               {"2b, 19, -1, 1, n, 000, A", " "},
                               {"2b, 7, -1, 1, u, 000, A", "Sex/Age"},
                               {"2b, 13, -1, 1, n, 000, A", "      "},
                               {"2b, 13, -1, 1, u, 000, A", "Breed"},
                               {"2b, 17, -1, 1, n, 000, A", "      "},
                               {"2b, 17, -1, 1, u, 000, A", "Colour"},
                               {"2b, 21, -1, 1, n, 000, A", "      "},
                               {"2b, 21, -1, 1, u, 000, A", "Last-Vac"},
                               {"2b, 26, -1, 1, n, 000, A", "      "},
                               {"2b, 26, -1, 1, u, 000, A", "Chip/Ins"},
                               {"2b, 7, 1, 1, n, 000, A", " "},
                               {"2b, 3, 0, 1, n, 000, A", "Tom"},
                               {"4, 9, -1, 1, n, 000, A", "m/7"},
                               {"4, 13, -1, 1, n, 000, A", "Siamese"},
                               {"4, 18, -1, 1, n, 000, A", "Seal"},
                               {"4, 23, -1, 1, n, 000, A", "1/26 "},
                               {"4, 26, -1, 1, n, 000, A", "C+/I-"},
                               {"4, 30, -1, 1, n, 000, A", " "},
                               {"2b, 7, -1, 1, n, 000, A", " "},
                               {"2b, 3, 0, 1, n, 000, A", "Bella"},
                               {"4, 9, -1, 1, n, 000, A", "f/5"},
                               {"4, 13, -1, 1, n, 000, A", "Persian"},
                               {"4, 18, -1, 1, n, 000, A", "White"},
                               {"4, 23, -1, 1, n, 000, A", "???"},
                               {"4, 26, -1, 1, n, 000, A", "C-/I+"},
                               {"4, 30, -1, 1, n, 000, A", " "},
                               {"2b, 7, -1, 1, n, 000, A", " "},
                               {"2b, 7, -1, 1, n, 000, A", " "},
                               {fill, " "},
                               {fill, " "},
                               {fill, " "},
                               {fill, " "},
                               {"3, 0, 0, 1, n, 000, A", " "},
                               {body, "Favs: Chicken, , Tuna"},
                               {body, "Hates: Milk, Beef, "},
                               {"4, 0, 0, 1, n, 000, A", " "},
                               {body, "Vet is Oakley Vets"},
                               {body, "Last-visit  01/06/26 -> 08/06/26"},
                               {body, "Special Note:  Owner away in Spain"},
                               {body, "Nervous of dogs"},
                               {"4, 4, 0, 1, n, 900, A", "Diabetic: insulin at 8"},
                               {body, ""},
                               {body, "Brush daily"},
                               {"4, 2, 0, 1, n, 000, A", " "},
                               {body, "At least one Vac Cert is more than 1 years old!"},
                               {body, " "},
                               {"4, 4, 0, 1, u, 900, A", "Line one"},
                               {"4, 4, 0, 1, u, 900, A", "Line two"},
                           });

    // One job holds two halves, the second starting at "House Return Sheet", and both list the
    // same two cats. Day names are short here, "Mon" and "Sun", where Sheet 1 writes them in full.
    // Three blank lines follow the leaving date with two cats, against five when no cat comes. The
    // arrival note is printed in the first half only and the departure note in the second only,
    // and the client's address and numbers appear in both.
    ExpectLines(
        r.jobs[1],
        {
            {"2, 12, 0, 3, n, 000, A", " "},
            {"2, 12, 0, 3, n, 000, A", " "},
            {"2, 9, 50, 3, u, 000, A", "C 0 M I N G  S O O N"},
            {"3, 12, 0, 3, n, 000, A", " "},
            {"3b, 4, 0, 3, n, 000, A", "Mrs Ann Archer  with:"},
            {"3b, 18, -1, 3, n, 300, A", "-> NEED CERT <-"},
            {"5, 12, 0, 3, n, 000, A", " "},
            {"2b, 5, 0, 1, n, 000, A", "Tom"},
            {"3, 12, -1, 1, n, 000, A", "(Seal m 7)"},
            {"2b, 5, 0, 1, n, 000, A", "Bella"},
            {"3, 12, -1, 1, n, 000, A", "(White f 5)"},
            {"3, 12, 0, 3, n, 000, A", " "},
            {"2, 7, 0, 5, n, 000, A", "Arrives: Mon 21/12/26 (10am)"},
            {"2b, 7, 0, 5, n, 000, A", "Leaves: Sun 27/12/26   (Stays 6 nights)"},
            {"5, 7, 0, 5, n, 000, A", " "},
            {"5, 7, 0, 5, n, 000, A", " "},
            {"5, 7, 0, 5, n, 000, A", " "},
            {body, "Arrive A"},
            {body, "Arrive B"},
            {"3, 12, 0, 1, n, 000, A", " "},
            {"4, 8, 0, 1, n, 000, A", "1 Mill Lane, Oakley, Bedford, MK43 7AA"},
            {"4, 12, 0, 1, n, 000, A", "Telephone: 01234 567890"},
            {"4, 12, 0, 1, n, 000, A", "Mobile: 07700 900123"},
            {"1, 12, 0, 1, n, 000, A", " "},
            {"5, 12, 0, 1, n, 000, A", " "},
            {"2, 9, 50, 3, u, 000, A", "House Return Sheet"},
            {"3, 12, 0, 3, n, 000, A", " "},
            {"3b, 4, 0, 3, n, 000, A", "Mrs Ann Archer                     {Vet: Oakley Vets}"},
            {"5, 12, 0, 3, n, 000, A", " "},
            {"2b, 5, 0, 1, n, 000, A", "Tom"},
            {"3, 12, -1, 1, n, 000, A", "(Seal m 7)"},
            {"2b, 5, 0, 1, n, 000, A", "Bella"},
            {"3, 12, -1, 1, n, 000, A", "(White f 5)"},
            {"5, 12, 0, 3, n, 000, A", " "},
            {"2, 7, 0, 5, n, 000, A", "Leaving: Sun 27/12/26   (Staying: 6 nights)"},
            {"2, 7, 0, 5, n, 000, A", "Arrived: Mon 21/12/26"},
            {"2, 18, -180, 4, n, 010, A", ""},
            {"5, 12, 0, 3, n, 000, A", " "},
            {"2, 6, -10, 5, n, 010, A", "Pick-up Time:    4pm"},
            {"5, 12, 0, 3, n, 000, A", " "},
            {"2, 6, -10, 5, n, 010, A", "Destination:"},
            {"5, 12, 0, 3, n, 000, A", " "},
            {"2, 6, -10, 5, n, 010, A", "Contact:"},
            // The departure note's one line; its second line is empty
            // (not the arrival note's second line).
            {body, "Depart A"},
            {body, " "},
            {"1, 12, 0, 3, n, 000, A", " "},
            {body, "1 Mill Lane, Oakley, Bedford, MK43 7AA"},
            {"4, 12, 0, 1, n, 000, A", "Telephone: 01234 567890"},
            {"4, 12, 0, 1, n, 000, A", "Mobile: 07700 900123"},
            {"1, 12, 0, 3, n, 000, A", " "},
            {"1, 12, 0, 3, n, 000, A", " "},
        });

    // The same layout code as the plain text lines, named apart because here it only fills space.
    const std::string pad = "4, 4, 0, 1, n, 000, A";
    ExpectLines(r.jobs[2], {
                               {"3, 7, 0, 5, n, 000, A", " "},
                               {"3, 7, 0, 5, n, 000, A", " "},
                               {"3, 7, 0, 5, n, 000, A", " "},
                               {"3, 7, 0, 5, n, 000, A", " "},
                               {"1, 3, 0, 5, n, 000, A", "ARCHER"},
                               {"3, 7, 0, 5, n, 000, A", " "},
                               {"3, 7, 0, 5, n, 000, A", " "},
                               {"1b, 6, 0, 1, n, 000, A", "Tom"},
                               {"1b, 6, 0, 1, n, 000, A", "Bella"},
                               {"3, 7, 0, 1, n, 000, A", "mf"},
                               {"2, 4, 0, 1, n, 000, A", " "},
                               {"2b, 4, 0, 1, n, 210, A", "   *  *  *  *  *  *  *"},
                               {"2, 5, 0, 1, n, 909, A", "First Visit"},
                               {"2, 5, 0, 1, n, 210, A", "Give tablet"},
                               {"2, 5, 0, 1, n, 000, A", "Chicken"},
                               {"2, 5, 0, 1, n, 000, A", "Tuna"},
                               {"4, 4, 0, 1, n, 000, A", " "},
                               {"3, 4, 0, 1, n, 000, A", "Mon 21/12/26 -> Sun 27/12/26"},
                               {"4, 6, 0, 1, n, 000, A", "Mrs Ann Archer"},
                               {pad, " "},
                               {pad, " "},
                               {pad, " "},
                               {pad, " "},
                               {pad, " "},
                               {pad, " "},
                               {pad, " "},
                               {"4b, 1, 0, 1, n, 900, A", "Notes about:  Ann Archer    Tom Bella "},
                               {"5, 4, 0, 1, n, 000, A", " "},
                               {"4, 1, 0, 1, n, 000, A", "Likes the top shelf"},
                               {"4, 1, 0, 1, n, 000, A", "Feed late"},
                           });

    // After printing the client is active again; the stay is on file.
    const ClientRecord after = ReadClient("ARCHE001");
    EXPECT_EQ(after.inactive, 0);
    // The visit dates in the client record are those typed in the dialog. The previous visit,
    // 01/06/26 to 08/06/26, is kept in other fields and printed on Sheet 1.
    EXPECT_EQ(after.visitIn, "21/12/26");
    EXPECT_EQ(after.visitOut, "27/12/26");
    const CurrentStay stay = ReadStay("ARCHE001");
    EXPECT_EQ(stay.arrivalTime, "10am");
    EXPECT_EQ(stay.labelHeading, "ARCHER");
    EXPECT_EQ(stay.labelNote, "Give tablet");
    // The alert is stored with the stay in the same words that Sheet 1 prints. The number in it is
    // the validity in years, and the wording stays plural for 1.
    EXPECT_EQ(stay.alertText, "At least one Vac Cert is more than 1 years old!");
    // One flag for each of the six cat slots, by position and not packed together: Tom in slot 0,
    // Sooty's 0 in slot 1, Bella in slot 2. The slots without a cat hold 0 as well.
    EXPECT_EQ(stay.catPresent, (std::array<std::int32_t, 6>{1, 0, 1, 0, 0, 0}));
    // No sheet was left out, which agrees with the three jobs printed above.
    EXPECT_EQ(stay.omitSheet, (std::array<std::int32_t, 3>{0, 0, 0}));
}

// By the day, every sheet in colour, the establishment name red, an arrival
// foot and a standard extra; no times, notes or label texts.
TEST_F(ArrivalSheetsTest, EveryLineByTheDayInColour) {
    // Counting by the day includes both the day of arrival and the day of leaving, so the same
    // dates give 7 days instead of 6 nights. The wording changes with it on Sheet 1 and in both
    // halves of Sheet 2.
    rates.chargePerDay = 1;
    // The name makes up the last line of Sheet 2, with YES and NO to choose from. The amount set
    // below is not printed on any of the three sheets.
    rates.standardExtraName = "Flea treatment";
    rates.standardExtraAmount = 5.0f;
    // One digit for each sheet to be coloured; 0 is the one that affects the head of Sheet 1, as
    // the heading test below shows. In colour, Tom's name gets 009 and Bella's 900 on all three
    // sheets, where the black sheets have 000.
    establishment.colourSheets = "0123";
    establishment.arrivalFootLine1 = "Open 9 to 5";
    // The second foot line is left unset on purpose: Sheet 2 is expected to keep an empty line
    // between the two that have a text.
    establishment.arrivalFootLine3 = "Thank you";
    // Index 4 gives the establishment's name the colour 900 at the head of Sheet 1. The heading
    // test uses 6, which gives 055.
    extra.nameColourIndex = 4;
    WriteDataSet({Archer()});
    // With no times given, Sheet 1 drops the brackets behind its dates, the arrival line of Sheet
    // 2 shows "(?)" instead, and the pick-up line ends after its label.
    const RobotResult r = Run(CheckIn("", "") + R"robot(print "Arrival Sheet-1" nodialog
print "Arrival Sheet-2" nodialog
print "Return Shee (3)" nodialog
)robot");
    ASSERT_EQ(r.jobs.size(), 3u);

    const std::string fill = "2, 1, 0, 4, n, 000, A";
    const std::string body = "4, 4, 0, 1, n, 000, A";
    // The same lines as in black apart from the colours, the count of days and the texts that were
    // not typed. Without a special note its line is missing altogether, and without the text of
    // control 154 the sheet ends at the certificate alert.
    ExpectLines(r.jobs[0], {
                               {"0b,  8,  50,  2,  u, 900,  C", "Purrfect Lodge"},
                               {"5, 0, 0, 3, n, 000, C", "A d m i s s i o n   R e g i s t e r"},
                               {"2, 14, 100, 5, n, 310, A", "Arrive: Monday 21/12/26"},
                               {"2, 14, 0, 5, n, 310, A", "Leave: Sunday 27/12/26"},
                               {"2, 20, 0, 4, n, 310, A", "(7 days)"},
                               {"2b, 2, 20, 1, n, 000, A", " "},
                               {"2b, 4, 0, 1, n, 000, A", "Mrs. Ann Archer"},
                               {body, "1 Mill Lane"},
                               {body, "Oakley"},
                               {body, "Bedford"},
                               {body, "MK43 7AA                  Telephone: 01234 567890"},
                               {body, "                                 Mobile: 07700 900123"},
                               {"2b, 12, 1, 1, n, 000, A", " "},
                               {"2b, 12, 1, 1, n, 000, A", " "},
                               {"2b, 3, 20, 1, u, 000, A", "Name "},
                               {"2b, 19, -1, 1, n, 000, A", " "},
                               {"2b, 7, -1, 1, u, 000, A", "Sex/Age"},
                               {"2b, 13, -1, 1, n, 000, A", "      "},
                               {"2b, 13, -1, 1, u, 000, A", "Breed"},
                               {"2b, 17, -1, 1, n, 000, A", "      "},
                               {"2b, 17, -1, 1, u, 000, A", "Colour"},
                               {"2b, 21, -1, 1, n, 000, A", "      "},
                               {"2b, 21, -1, 1, u, 000, A", "Last-Vac"},
                               {"2b, 26, -1, 1, n, 000, A", "      "},
                               {"2b, 26, -1, 1, u, 000, A", "Chip/Ins"},
                               {"2b, 7, 1, 1, n, 000, A", " "},
                               {"2b, 3, 0, 1, n, 009, A", "Tom"},
                               {"4, 9, -1, 1, n, 000, A", "m/7"},
                               {"4, 13, -1, 1, n, 000, A", "Siamese"},
                               {"4, 18, -1, 1, n, 000, A", "Seal"},
                               {"4, 23, -1, 1, n, 000, A", "1/26 "},
                               {"4, 26, -1, 1, n, 000, A", "C+/I-"},
                               {"4, 30, -1, 1, n, 000, A", " "},
                               {"2b, 7, -1, 1, n, 000, A", " "},
                               {"2b, 3, 0, 1, n, 900, A", "Bella"},
                               {"4, 9, -1, 1, n, 000, A", "f/5"},
                               {"4, 13, -1, 1, n, 000, A", "Persian"},
                               {"4, 18, -1, 1, n, 000, A", "White"},
                               {"4, 23, -1, 1, n, 000, A", "???"},
                               {"4, 26, -1, 1, n, 000, A", "C-/I+"},
                               {"4, 30, -1, 1, n, 000, A", " "},
                               {"2b, 7, -1, 1, n, 000, A", " "},
                               {"2b, 7, -1, 1, n, 000, A", " "},
                               {fill, " "},
                               {fill, " "},
                               {fill, " "},
                               {fill, " "},
                               {"3, 0, 0, 1, n, 000, A", " "},
                               {body, "Favs: Chicken, , Tuna"},
                               {body, "Hates: Milk, Beef, "},
                               {"4, 0, 0, 1, n, 000, A", " "},
                               {body, "Vet is Oakley Vets"},
                               {body, "Last-visit  01/06/26 -> 08/06/26"},
                               {body, "Nervous of dogs"},
                               {"4, 4, 0, 1, n, 900, A", "Diabetic: insulin at 8"},
                               {body, ""},
                               {body, "Brush daily"},
                               {"4, 2, 0, 1, n, 000, A", " "},
                               {body, "At least one Vac Cert is more than 1 years old!"},
                           });

    // The leaving line of the first half and the arrived line of the second take the colour 099.
    // The blank lines between the pick-up time, destination and contact are absent here, and the
    // second half puts the telephone number on the address line. The three foot lines and the
    // standard extra come last, after everything about the client.
    ExpectLines(
        r.jobs[1],
        {
            {"2, 12, 0, 3, n, 000, A", " "},
            {"2, 12, 0, 3, n, 000, A", " "},
            {"2, 9, 50, 3, u, 000, A", "C 0 M I N G  S O O N"},
            {"3, 12, 0, 3, n, 000, A", " "},
            {"3b, 4, 0, 3, n, 000, A", "Mrs Ann Archer  with:"},
            {"3b, 18, -1, 3, n, 300, A", "-> NEED CERT <-"},
            {"5, 12, 0, 3, n, 000, A", " "},
            {"2b, 5, 0, 1, n, 009, A", "Tom"},
            {"3, 12, -1, 1, n, 000, A", "(Seal m 7)"},
            {"2b, 5, 0, 1, n, 900, A", "Bella"},
            {"3, 12, -1, 1, n, 000, A", "(White f 5)"},
            {"3, 12, 0, 3, n, 000, A", " "},
            {"2, 7, 0, 5, n, 000, A", "Arrives: Mon 21/12/26 (?)"},
            {"2b, 7, 0, 5, n, 099, A", "Leaves: Sun 27/12/26   (Stays 7 days)"},
            {"5, 7, 0, 5, n, 000, A", " "},
            {"5, 7, 0, 5, n, 000, A", " "},
            {"5, 7, 0, 5, n, 000, A", " "},
            {"3, 12, 0, 1, n, 000, A", " "},
            {"4, 8, 0, 1, n, 000, A", "1 Mill Lane, Oakley, Bedford, MK43 7AA"},
            {"4, 12, 0, 1, n, 000, A", "Telephone: 01234 567890"},
            {"4, 12, 0, 1, n, 000, A", "Mobile: 07700 900123"},
            {"1, 12, 0, 1, n, 000, A", " "},
            {"5, 12, 0, 1, n, 000, A", " "},
            {"2, 9, 50, 3, u, 000, A", "House Return Sheet"},
            {"3, 12, 0, 3, n, 000, A", " "},
            {"3b, 4, 0, 3, n, 000, A", "Mrs Ann Archer                     {Vet: Oakley Vets}"},
            {"5, 12, 0, 3, n, 000, A", " "},
            {"2b, 5, 0, 1, n, 009, A", "Tom"},
            {"3, 12, -1, 1, n, 000, A", "(Seal m 7)"},
            {"2b, 5, 0, 1, n, 900, A", "Bella"},
            {"3, 12, -1, 1, n, 000, A", "(White f 5)"},
            {"5, 12, 0, 3, n, 000, A", " "},
            {"2, 7, 0, 5, n, 000, A", "Leaving: Sun 27/12/26   (Staying: 7 days)"},
            {"2, 7, 0, 5, n, 099, A", "Arrived: Mon 21/12/26"},
            {"2, 18, -180, 4, n, 010, A", ""},
            {"2, 6, -10, 5, n, 010, A", "Pick-up Time:    "},
            {"2, 6, -10, 5, n, 010, A", "Destination:"},
            {"2, 6, -10, 5, n, 010, A", "Contact:"},
            {"5, 12, 0, 3, n, 000, A", " "},
            {body, "1 Mill Lane, Oakley, Bedford, MK43 7AA (Telephone: 01234 567890"},
            {"4, 12, 0, 1, n, 000, A", "Mobile: 07700 900123"},
            {"1, 12, 0, 3, n, 000, A", " "},
            {"1, 12, 0, 3, n, 000, A", " "},
            {"4, 2, 0, 1, n, 000, A", "Open 9 to 5"},
            {"4, 2, 0, 1, n, 000, A", ""},
            {"4, 2, 0, 1, n, 000, A", "Thank you"},
            {"4, 0, 0, 3, n, 800, A", "Flea treatment   YES    NO"},
        });

    ExpectLines(r.jobs[2], {
                               {"3, 7, 0, 5, n, 000, A", " "},
                               {"3, 7, 0, 5, n, 000, A", " "},
                               {"3, 7, 0, 5, n, 000, A", " "},
                               {"3, 7, 0, 5, n, 000, A", " "},
                               {"1, 3, 0, 5, n, 000, A", ""},
                               {"3, 7, 0, 5, n, 000, A", " "},
                               {"3, 7, 0, 5, n, 000, A", " "},
                               {"1b, 6, 0, 1, n, 009, A", "Tom"},
                               {"1b, 6, 0, 1, n, 900, A", "Bella"},
                               {"3, 7, 0, 1, n, 000, A", "mf"},
                               {"2, 4, 0, 1, n, 000, A", " "},
                               {"2b, 4, 0, 1, n, 210, A", "   *  *  *  *  *  *  *"},
                               {"2, 5, 0, 1, n, 000, A", "Chicken"},
                               {"2, 5, 0, 1, n, 000, A", "Tuna"},
                               {"4, 4, 0, 1, n, 000, A", " "},
                               {"3, 4, 0, 1, n, 000, A", "Mon 21/12/26 -> Sun 27/12/26"},
                               {"4, 6, 0, 1, n, 000, A", "Mrs Ann Archer"},
                           });
}

// The head of Sheet 1: with the establishment's name (recoloured only when
// the sheet prints in colour) or the register heading alone.
TEST_F(ArrivalSheetsTest, AdmissionRegisterHeading) {
    struct Case {
        // A C in this setting puts the establishment's name on the first line. Without it the
        // register heading moves up into that place and takes over its layout.
        const char* nameOnSheets;
        // Only the digit 0 matters for this sheet: "123" colours the others and leaves this
        // heading at 000.
        const char* colourSheets;
        // Holds a single line in each case, the one expected at the top of the sheet.
        std::vector<Line> head;
    } cases[] = {
        {"CA2", "", {{"0b, 8, 50, 2, u, 000, C", "Purrfect Lodge"}}},
        {"CA2", "0", {{"0b,  8,  50,  2,  u, 055,  C", "Purrfect Lodge"}}},
        {"A2", "", {{"0b, 8, 50, 2, u, 000, C", "A d m i s s i o n   R e g i s t e r"}}},
        {"A2", "0", {{"0b, 8, 50, 2, u, 009, C", "A d m i s s i o n   R e g i s t e r"}}},
        {"A2", "123", {{"0b, 8, 50, 2, u, 000, C", "A d m i s s i o n   R e g i s t e r"}}},
    };
    // Gives 055 in the case that prints the name in colour. The register heading does not follow
    // this index and gets 009.
    extra.nameColourIndex = 6;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.nameOnSheets) + " / " + c.colourSheets);
        establishment.nameOnSheets = c.nameOnSheets;
        establishment.colourSheets = c.colourSheets;
        WriteDataSet({Archer()});
        // Leaving out the other two sheets by 142 and 143 makes Sheet 1 the only job.
        const RobotResult r =
            Run(CheckIn("", "  tick 142\n  tick 143\n") + "print \"Arrival Sheet-1\"\n");
        ASSERT_EQ(r.jobs.size(), 1u);
        // An exact comparison of the text, so spacing counts: the recoloured name line has two
        // spaces after most commas, and the plain one has a single space.
        EXPECT_EQ(r.jobs[0].lines[0].layoutCode, c.head[0].code);
        EXPECT_EQ(r.jobs[0].lines[0].text, c.head[0].text);
        // Tells whether the second line starts with "Arrive:". It does when the register heading
        // is the only head line; below the establishment's name the register heading comes second
        // and the arrival line third. Testing the first character is enough because the C stands
        // first in the cases that have one.
        EXPECT_EQ(r.jobs[0].lines[1].text.rfind("Arrive:", 0) == 0, c.nameOnSheets[0] != 'C');
    }
}

}  // namespace
}  // namespace pawlodge::testing
