// PickClient with an index built for the case: more matches than the list
// holds, cats of several clients, the delete task's lower-case names, and
// the current client it leaves behind.
#include "clients/pick_client.h"
#include "tests/clients/care_fixture.h"

namespace pawlodge::testing {
namespace {

// Drives PickClient through scripted dialogs and checks which client it leaves as the current one.
// A case registers its clients, calls PickWith to install the test command, then runs a script
// that enters a name and answers the list of matches. The command copies the result out of the
// Program into members of the fixture, which the case checks after Run. PickWith must therefore
// come before Run. The last case needs no program and checks the text of a row alone.
constexpr int kPickCommand = 40001;

class PickClientTest : public CareTest {
  protected:
    // A test command that runs PickClient with `taskCode` and keeps what it left.
    void PickWith(int taskCode) {
        // The task code is captured by value, because the command runs later, inside Run, when
        // PickWith has returned. Each run overwrites the copied members except diagnostics, which
        // gains one entry.
        commands_[kPickCommand] = [this, taskCode](Program& program) {
            picked = PickClient(program, taskCode);
            stem = program.currentStem;
            position = program.currentIndexPosition;
            record = program.clientRecord;
            diagnostics.push_back(program.diagnosticsSwitch);
            task = program.taskCode;
        };
    }
    // Script text for one search: it starts the command, types the name into box 102, ticks 104 to
    // search by cat and presses 1. The caller adds what happens in dialog 2.
    static std::string Name(const std::string& text, bool cat = false) {
        return "command 40001\ndialog 4\n  set 102 \"" + text + "\"\n" +
               (cat ? "  tick 104\n" : "") + "  press 1\n";
    }

    bool picked = false;
    std::string stem;
    int position = 0;
    ClientRecord record;
    std::vector<bool> diagnostics;  // after each pick
    int task = 0;
};

TEST_F(PickClientTest, FifteenSmithsShowTheFirstTwelveInIndexOrder) {
    std::vector<ClientRecord> clients = {MakeClient("Adams", "Al", "AdamsAl1", {"Rex"})};
    for (int i = 1; i <= 15; ++i) {
        // The leading zero keeps each stem at eight characters, Smith001 to Smith015. The numbered
        // cat is what tells the rows apart, as surname and first name are the same.
        const std::string n = (i < 10 ? "0" : "") + std::to_string(i);
        clients.push_back(MakeClient("Smith", "Jo", "Smith0" + n, {}));
        clients.back().catName[0] = "Cat" + n;
    }
    Register(clients);
    PickWith(kTaskCodeEditClient);
    std::string rows;
    for (int k = 0; k < 12; ++k) {
        const std::string n = (k + 1 < 10 ? "0" : "") + std::to_string(k + 1);
        rows += "  expect " + std::to_string(101 + k) + " \"Smith (Cat" + n + ")\"\n";
    }
    // Rows are boxes 101 to 112 and their ticks start at 113, so tick 124 chooses row 12, which is
    // Smith012.
    Run(Name("Smith") + "message \"Too Many Matches\" \"Matches > 12\"\ndialog 2\n" + rows +
        "  tick 124\n  press 1\nclose\nended\n");
    EXPECT_TRUE(picked);
    EXPECT_EQ(stem, "Smith012");
    EXPECT_EQ(position, 13);  // Adams is slot 1
    EXPECT_EQ(record.catName[0], "Cat12");
    EXPECT_EQ(task, kTaskCodeEditClient);
}

TEST_F(PickClientTest, CatSearchListsEachMatchingCatAndStopsAfterTwelve) {
    std::vector<ClientRecord> clients;
    for (int i = 0; i < 7; ++i) {
        const std::string n = std::to_string(i);
        clients.push_back(MakeClient("Owner" + n, "Jo", "Owner00" + n, {"Tom", "Kit", "Tommy"}));
    }
    Register(clients);
    PickWith(kTaskCodeEditClient);
    // Two rows for each client (Tom and Tommy): the seventh client's come too late.
    Run(Name("Tom", true) +
        "message \"Too Many Matches\" \"Matches > 8\"\ndialog 2\n"
        "  expect 101 \"Owner0 (Tom, Kit, Tommy)\"\n"
        "  expect 102 \"Owner0 (Tom, Kit, Tommy)\"\n"
        "  expect 112 \"Owner5 (Tom, Kit, Tommy)\"\n"
        "  tick 115\n  press 1\nclose\nended\n");
    EXPECT_TRUE(picked);
    EXPECT_EQ(stem, "Owner001");
    EXPECT_EQ(position, 2);
}

// With no cat found the current record is the last client read, decoded as a
// load of it gives: whole, cut short, or cleared when its file is gone.
TEST_F(PickClientTest, CatSearchWithoutMatchLeavesTheLastClientRead) {
    const ClientRecord first = MakeClient("Adams", "Al", "AdamsAl1", {"Rex"});
    const ClientRecord last = MakeClient("Brown", "Bo", "BrownBo1", {"Kit", "Tom"});
    const std::string whole = EncodeClientRecord(last);
    const struct {
        const char* what;
        std::string bytes;  // of the last client's file; none = no file
        bool present;
    } cases[] = {
        {"whole", whole, true},
        {"cut inside the cat names", whole.substr(0, 620), true},
        {"missing", "", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Register({first, last});
        // The file is changed only after Register, so the index still lists Brown when the record
        // is cut short or gone.
        if (c.present) {
            Write("BrownBo1.DAT", c.bytes);
        } else {
            std::filesystem::remove(Path("BrownBo1.DAT"));
        }
        PickWith(kTaskCodeEditClient);
        Run(Name("Zed", true) +
            "dialog 2\n  expect 101 \"No Cat of name Zed found\"\n  press 2\nclose\nended\n");
        EXPECT_FALSE(picked);
        EXPECT_EQ(record, c.present ? DecodeClientRecord(c.bytes) : ClientRecord{});
    }
}

TEST_F(PickClientTest, DeleteTaskSearchesALowerCaseNameAsTyped) {
    Register({MakeClient("Lockwood", "Al", "LockwAl1"), MakeClient("wood", "Bo", "woodBo12"),
              MakeClient("woodman", "Cy", "woodmCy1"), MakeClient("Wood", "Di", "WoodDi12")});
    PickWith(kTaskCodeDeleteClient);
    // Only names that begin with the typed letters in the same case are listed: Lockwood has them
    // at its end and Wood has a capital. The hidden third row shows that neither got in.
    Run(Name("wood") +
        "dialog 2\n  expect 101 \"wood (No cat now)\"\n"
        "  expect 102 \"woodman (No cat now)\"\n  expect 103 hidden\n  press 2\nclose\nended\n");
    EXPECT_FALSE(picked);
}

TEST_F(PickClientTest, CancelledNameEntryPicksNothingAndEmptiesTheRecord) {
    Register({MakeClient("Wood", "Di", "WoodDi12", {"Tom"})});
    PickWith(kTaskCodeEditClient);
    // The name typed before the cancel would match a client, so this shows that it is not used.
    Run("command 40001\ndialog 4\n  set 102 \"Wood\"\n  cancel\nclose\nended\n");
    EXPECT_FALSE(picked);
    EXPECT_EQ(record, ClientRecord{});
}

TEST_F(PickClientTest, DiagnosticsSwitchGoesOnAndOff) {
    Register({MakeClient("Wood", "Di", "WoodDi12")});
    PickWith(kTaskCodeIssueAccount);
    // The command runs three times. The switch words are also searched for as names and find
    // nobody, and the search for Wood in between shows that the switch stays on until it is turned
    // off.
    Run(Name("DiagnosticsOn") +
        "dialog 2\n  expect 101 \"No Client of name DiagnosticsOn found\"\n  press 1\n" +
        Name("Wood") + "dialog 2\n  press 1\n" + Name("DiagnosticsOff") +
        "dialog 2\n  press 1\nclose\nended\n");
    EXPECT_EQ(diagnostics, (std::vector<bool>{true, true, false}));
}

TEST(PickClientText, CatListStopsAtTheFirstEmptySlot) {
    ClientRecord r;
    EXPECT_EQ(MatchCatList(r), "(No cat now)");
    // Ghost stands behind an empty slot and must not appear, even though its own slot is filled.
    r.catName = {"Tiddles", "Bob", "", "Ghost", "", ""};
    EXPECT_EQ(MatchCatList(r), "(Tiddles, Bob)");
    EXPECT_EQ(MatchRowText(MatchRow{"Smith", "SmithJo1", 3}, r), "Smith (Tiddles, Bob)");
}

}  // namespace
}  // namespace pawlodge::testing
