// The client form: stems of new clients, the form filled from a record and
// saved back, the full index, long red notes and a record that cannot be saved.
#include <set>

#include "clients/client_form.h"
#include "clients/client_stem.h"
#include "tests/clients/care_fixture.h"
#include "tests/clients/registration_sample_client.h"
#include "ui/robot/robot_form.h"

namespace pawlodge::testing {
namespace {

// Checks how a new client gets a stem, how the client form is filled, and what registering or
// editing leaves on disk. The stem cases call MakeClientStem directly with a fixed clock and a
// seeded Random, and the form cases look at the dialog template and at a RobotForm without running
// a program. The Registration cases run whole scripts and then read the index and record files
// back. IsDigit and IsCapital compare plain character ranges, so the locale has no effect on them.
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}
bool IsCapital(char c) {
    return c >= 'A' && c <= 'Z';
}

// Uses EXPECT_TRUE because ASSERT_TRUE returns without a value and so cannot stand in a function
// that returns one.
ClientIndex IndexOf(std::initializer_list<const char*> stems) {
    ClientIndex index;
    for (const char* stem : stems) {
        EXPECT_TRUE(AppendClientEntry(index, "Smith", stem));
    }
    return index;
}

// A stem is eight characters: up to five of the surname, then the first name until it is full,
// then digits. Lee-Jones and Catherine give Lee-J and Cat with no room for a digit; Lamb without a
// first name gets four digits.
TEST(RegistrationStem, IsMadeFromTheNamesAndFilledWithRandomDigits) {
    const struct {
        const char* surname;
        const char* firstName;
        const char* prefix;  // the stem begins so; digits fill the rest
    } cases[] = {
        {"Smith", "Jo", "SmithJo"},     {"Lee-Jones", "Catherine", "Lee-JCat"},
        {"Dunn", "Al", "DunnAl"},       {"O'Neil", "Bo", "O'NeiBo"},
        {"Lamb", "", "Lamb"},           {"Wood", "a:b", "Wooda_b"},
        {"Wood", "<x>|", "Wood_x__"},   {"Wood", "\"q\"\t", "Wood_q__"},
        {"Wood", "..\\..", "Wood.._."}, {"Wood", "*?", "Wood__"},
    };
    FixedClock clock(1205150400);
    for (const auto& c : cases) {
        // A new Random for each case keeps its digits independent of how many the cases before it
        // drew.
        Random random(42);
        const std::string stem =
            MakeClientStem(ClientIndex{}, random, clock, c.surname, c.firstName);
        SCOPED_TRACE(std::string(c.surname) + "/" + c.firstName + " -> " + stem);
        ASSERT_EQ(stem.size(), 8u);
        const std::string prefix = c.prefix;
        EXPECT_EQ(stem.substr(0, prefix.size()), prefix);
        for (std::size_t i = prefix.size(); i < 8; ++i) {
            EXPECT_TRUE(IsDigit(stem[i]));
        }
        EXPECT_TRUE(IsSafeStem(stem));
    }
}

TEST(RegistrationStem, FileSafeTextReplacesOnlyWhatAFileNameCannotHold) {
    EXPECT_EQ(FileSafeStemText("a/b\\c:d*e?f\"g<h>i|j"), "a_b_c_d_e_f_g_h_i_j");
    // The control characters 0x01 and 0x1F and the delete character 0x7F each become one
    // underscore, so the text keeps its length.
    EXPECT_EQ(FileSafeStemText(std::string("x\x01y\x1Fz\x7F", 6)), "x_y_z_");
    // Letters of Windows-1252, blanks, dots and the like stay.
    EXPECT_EQ(FileSafeStemText("Ren\xE9 O'N. -x"), "Ren\xE9 O'N. -x");
}

TEST(RegistrationStem, TakenStemGetsTwoRandomCapitalsUntilItIsFree) {
    // Smith and Joanna would give SmithJoa, which is taken, so its last two characters are
    // replaced by capitals. SmithJAA is taken too, so the pair AA would not do either.
    const ClientIndex index = IndexOf({"SmithJoa", "SmithJAA"});
    FixedClock clock(1205150400);
    Random random(7);
    const std::string stem = MakeClientStem(index, random, clock, "Smith", "Joanna");
    EXPECT_EQ(stem.substr(0, 6), "SmithJ");
    EXPECT_TRUE(IsCapital(stem[6]) && IsCapital(stem[7])) << stem;
    EXPECT_FALSE(StemInUse(index, stem)) << stem;
    // Letter case counts: another client's "smithjoa" does not take the stem.
    Random again(7);
    EXPECT_EQ(MakeClientStem(IndexOf({"smithjoa"}), again, clock, "Smith", "Joanna"), "SmithJoa");
}

TEST(RegistrationStem, AlmostEveryPairTakenStillGivesAFreeStem) {
    ClientIndex index;
    ASSERT_TRUE(AppendClientEntry(index, "Smith", "SmithJoa"));
    // 598 of the 676 letter pairs taken: the index is then full but for one.
    for (int pair = 0; pair < 598; ++pair) {
        // Counts through the pairs with the second letter moving fastest. The last one, 597, is 22
        // * 26 + 25 and gives WZ, so only the 78 pairs that begin with X, Y or Z are free.
        const std::string stem = std::string("SmithJ") + static_cast<char>('A' + pair / 26) +
                                 static_cast<char>('A' + pair % 26);
        ASSERT_TRUE(AppendClientEntry(index, "Smith", stem));
    }
    FixedClock clock(1205150400);
    for (std::uint32_t seed : {1u, 2u, 3u, 99u}) {
        Random random(seed);
        const std::string stem = MakeClientStem(index, random, clock, "Smith", "Joanna");
        EXPECT_FALSE(StemInUse(index, stem)) << seed << " " << stem;
        EXPECT_EQ(stem.substr(0, 6), "SmithJ");
    }
}

TEST(RegistrationForm, SampleClientFillsEveryBox) {
    const DialogTemplate* layout = FindDialogTemplate(client_form::kDialogId);
    ASSERT_NE(layout, nullptr);
    EXPECT_EQ(layout->title, "Full Client Information");
    std::string faults;
    // Faults that the form reports while it is filled are collected here, and must be none before
    // the boxes are compared.
    robot::RobotForm form(*layout, [&](const std::string& f) { faults += f + "\n"; });
    FillSampleClientForm(form);
    EXPECT_EQ(faults, "");
    const std::map<int, std::string> boxes = {
        {101, "Mrs"},
        {102, "Joanna"},
        {103, "Smith"},
        {104, "Rose Cottage"},
        {107, "HN4 7QT"},
        {108, "01632 960123"},
        {191, "07700 900461"},
        {170, "joanna.smith@example.org"},
        {109, "Hinton Vets"},
        {172, "02/01/08"},
        {173, "09/01/08"},
        {181, "7"},
        {111, "Tiddles"},
        {112, "Moggy"},
        {113, "Tortoiseshell"},
        {114, "2001"},
        {115, "f"},
        {116, "C+I-"},
        {153, "06/07"},
        {117, "Bob"},
        {121, "m"},
        {122, "C+I+"},
        {154, "11/07"},
        {123, "Sooty"},
        {126, ""},
        {127, "M"},
        {128, "C-"},
        {155, ""},
        {129, ""},
        {176, "Tiddles needs her tablet each morning"},
        {178, ""},
        {179, "Key with neighbour at no. 14"},
        {160, "Chicken"},
        {162, "Cream"},
        {165, "Pork"},
        {167, ""},
    };
    for (const auto& [id, text] : boxes) {
        EXPECT_EQ(form.Text(id), text) << id;
    }
    EXPECT_TRUE(form.IsTicked(187));
    EXPECT_FALSE(form.IsTicked(188));
    EXPECT_FALSE(form.IsTicked(190));
}

TEST(RegistrationForm, TabOrderRunsThroughEachCatRowBeforeTheNext) {
    const DialogTemplate* layout = FindDialogTemplate(client_form::kDialogId);
    ASSERT_NE(layout, nullptr);
    std::vector<int> order;
    for (const ControlTemplate& c : layout->controls) {
        if (c.kind == ControlKind::Edit) {
            order.push_back(c.id);
        }
    }
    // Gives the place of an edit box among the edit boxes of the template; an id that is not there
    // gives the number of boxes.
    auto at = [&](int id) { return std::find(order.begin(), order.end(), id) - order.begin(); };
    for (int r = 0; r < 6; ++r) {
        // Row 1, for example, runs from 117 to 122 and then to 154, its vaccination date, although
        // that id is far from the others. Row 2 must follow at once with 123.
        const int first = 111 + 6 * r;
        for (int k = 1; k < 6; ++k) {
            EXPECT_EQ(at(first + k), at(first) + k) << "row " << r;
        }
        EXPECT_EQ(at(153 + r), at(first) + 6) << "row " << r;
        if (r > 0) {
            EXPECT_EQ(at(first), at(153 + r - 1) + 1) << "row " << r;
        }
    }
    // Here only the order counts, not that the boxes are neighbours: surname before address,
    // address before the first cat, and the last cat's date before the notes.
    EXPECT_LT(at(103), at(104));
    EXPECT_LT(at(107), at(111));
    EXPECT_LT(at(158), at(176));
}

class Registration : public CareTest {};

TEST_F(Registration, EditedUnchangedTheRecordIsSavedAsItWas) {
    ClientRecord sample = SampleClient();
    sample.firstRegistered = DateValueOf("14/03/05");
    Register({sample});
    Run("command 11854\n" + Pick("Smith") +
        "dialog \"Full Client Information\"\n  press 1\nclose\nended\n");
    // The whole record is compared, so parts that the form does not show as they are stored, such
    // as the "::" after the mobile number and the "#R# " of a red note, must come back on saving.
    EXPECT_EQ(ReadClient("SmithJo4"), sample);
}

TEST_F(Registration, FullIndexTakesNoNewClient) {
    std::vector<ClientRecord> clients;
    for (int i = 0; i < ClientIndex::kCapacity; ++i) {
        clients.push_back(MakeClient("Smith", "Jo", "S" + std::to_string(1000000 + i)));
    }
    // Only the index is written, as the refusal comes before any form opens and no client's record
    // is needed.
    SaveIndex("FIDEX.CTL", clients);
    const std::string before = Read("FIDEX.CTL");
    Run("command 11853\n"
        "message \"The client index is full: it holds 599 clients.\\nDelete a client who no "
        "longer comes before registering a new one.\" \"Index Full\"\nclose\nended\n");
    EXPECT_EQ(Read("FIDEX.CTL"), before);
}

// The marker "#R# " takes 4 of 80 characters, so 76 of the 79 typed are kept when the note is
// ticked red. The second note has the same text without the tick and keeps all 79.
TEST_F(Registration, LongRedNoteIsCutToFitItsMarker) {
    const std::string note79(79, 'n');
    Run("command 11853\ndialog \"Full Client Information\"\n"
        "  set 102 \"Jo\"\n  set 103 \"Lamb\"\n  set 181 \"1\"\n"
        "  set 176 \"" +
        note79 +
        "\"\n  tick 187\n"
        "  set 177 \"" +
        note79 +
        "\"\n"
        "  press 1\nclose\nended\n");
    const ClientIndex index = ReadIndex("FIDEX.CTL");
    ASSERT_EQ(index.count, 1);
    // The first client is at entry 1, not 0. The stem has to be read from the index, because its
    // last two characters are random digits.
    const ClientRecord saved = ReadClient(index.entries[1].stem);
    EXPECT_EQ(saved.notes[0], "#R# " + std::string(76, 'n'));
    EXPECT_EQ(saved.notes[1], note79);
}

TEST_F(Registration, RecordThatCannotBeSavedLeavesNoIndexEntry) {
    // Every stem Lamb, Jo can get names a folder, so its record cannot be written.
    for (char d = '0'; d <= '9'; ++d) {
        // LambJo leaves two places for digits, so the hundred folders LambJo00.DAT to LambJo99.DAT
        // cover each stem that can be drawn.
        for (char e = '0'; e <= '9'; ++e) {
            std::filesystem::create_directories(Path(std::string("LambJo") + d + e + ".DAT"));
        }
    }
    // After the message the form is still open with the surname in it, so what was typed is not
    // lost; pressing 2 then leaves it without a client being registered.
    Run("command 11853\ndialog \"Full Client Information\"\n"
        "  set 102 \"Jo\"\n  set 103 \"Lamb\"\n  set 181 \"1\"\n"
        "  press 1\n  message * *\n  expect 103 \"Lamb\"\n  press 2\nclose\nended\n");
    EXPECT_EQ(ReadIndex("FIDEX.CTL").count, 0);
}

}  // namespace
}  // namespace pawlodge::testing
