// Client deletion, the past clients list, restore and the files a client owns.
#include "clients/past_clients_files.h"
#include "clients/past_clients_list.h"
#include "tests/clients/care_fixture.h"

namespace pawlodge::testing {
namespace {

class CarePastClients : public CareTest {
  protected:
    ClientRecord smith = MakeClient("Smith", "Jo", "SmithJo1", {"Tom"});
    ClientRecord jones = MakeClient("Jones", "Al", "JonesAl2", {"Bob", "Sue"});
    ClientRecord brown = MakeClient("Brown", "Bea", "BrownBea", {});

    void SetUp() override {
        // Index entries count from 1, so Brown is 1, Jones 2 and Smith 3. Several tests below rely
        // on this starting count of three.
        Register({brown, jones, smith});
        Write("SmithJo1.ACR", "accounts");
        Write("SmithJo1.NTS", "notes\r\n");
        // The lower-case name belongs to SmithJo1 all the same, because ownership ignores case.
        Write("smithjo1.xc2", "other cats");
    }
};

TEST_F(CarePastClients, DeleteForGoodRemovesEveryFileOfTheStemAndTheEntry) {
    // Files that share only a prefix or look like the stem as a wildcard stay.
    Write("SmithJo12.DAT", "another");
    Write("SmithJo1", "no extension");
    Write("SmithJo1.DAT.bak", "two dots");
    // The dialog opens with transfer (103) chosen, so deleting for good needs the tick on 102.
    // Tests that press 1 straight away are transfers.
    Run("command 11852\n" + Pick("Smith") +
        "dialog 40\n"
        "  expect 101 \"You can completely remove all files relating to Mrs Jo Smith\\nor\\n"
        "transfer them to your 'Old Client' file\\n\\nPlease selct your choice below.\"\n"
        "  expect 103 ticked\n"
        "  tick 102\n"
        "  press 1\n");
    for (const char* gone : {"SmithJo1.DAT", "SmithJo1.ACR", "SmithJo1.NTS", "smithjo1.xc2"}) {
        EXPECT_FALSE(Exists(gone)) << gone;
    }
    for (const char* kept : {"SmithJo12.DAT", "SmithJo1", "SmithJo1.DAT.bak", "JonesAl2.DAT"}) {
        EXPECT_TRUE(Exists(kept)) << kept;
    }
    const ClientIndex index = ReadIndex("FIDEX.CTL");
    // Three entries less one leaves two, still in their old order and without a gap.
    ASSERT_EQ(index.count, 2);
    EXPECT_EQ(index.entries[1].stem, "BrownBea");
    EXPECT_EQ(index.entries[2].stem, "JonesAl2");
    // Deleting for good must not create a past index; only a transfer does that.
    EXPECT_FALSE(Exists("OFIDEX.CTL"));
}

TEST_F(CarePastClients, AFileThatCannotBeDeletedIsToldAndTheEntryGoesAllTheSame) {
    // Set before Run, since the application takes its faults when it is made.
    faults_.undeletable = {"SmithJo1.ACR"};
    Run("command 11852\n" + Pick("Smith") + "dialog 40\n  tick 102\n  press 1\n  message \"" +
        Path("SmithJo1.ACR") + " - could not be removed!\" \"Deletion Error\"\n");
    // One stubborn file does not stop the rest: the record is deleted and the entry dropped, while
    // the account file stays on disk with no entry in the client list.
    EXPECT_TRUE(Exists("SmithJo1.ACR"));
    EXPECT_FALSE(Exists("SmithJo1.DAT"));
    EXPECT_FALSE(StemInUse(ReadIndex("FIDEX.CTL"), "SmithJo1"));
}

TEST_F(CarePastClients, DeletingAClientWhoseFilesAreGoneOnlyDropsTheEntry) {
    // Removed directly on disk, so the index still lists Brown. The deletion then has no file to
    // remove, and the script expects no message about it.
    std::filesystem::remove(Path("BrownBea.DAT"));
    // Lower case is searched under Delete Client.
    Run("command 11852\n" + Pick("B") + "dialog 40\n  tick 102\n  press 1\n");
    EXPECT_EQ(ReadIndex("FIDEX.CTL").count, 2);
}

TEST_F(CarePastClients, CancelChangesNothing) {
    // Keeps the index bytes to compare them whole. Delete is ticked before Cancel, so the choice
    // alone must have no effect.
    const std::string index = Read("FIDEX.CTL");
    Run("command 11852\n" + Pick("Smith") + "dialog 40\n  tick 102\n  press 2\n");
    EXPECT_EQ(Read("FIDEX.CTL"), index);
    EXPECT_TRUE(Exists("SmithJo1.DAT"));
}

TEST_F(CarePastClients, TransferCreatesThePastIndexAndKeepsTheFiles) {
    // A transfer moves only the index entry. The record is compared byte for byte, as the client's
    // files keep their names and place.
    const std::string record = Read("SmithJo1.DAT");
    Run("command 11852\n" + Pick("Smith") + "dialog 40\n  press 1\n");
    const ClientIndex past = ReadIndex("OFIDEX.CTL");
    // The index file has a fixed size, whether it holds one client or is full.
    EXPECT_EQ(Read("OFIDEX.CTL").size(), ClientIndex::kSize);
    ASSERT_EQ(past.count, 1);
    EXPECT_EQ(past.entries[1], (ClientIndexEntry{"Smith", "SmithJo1"}));
    EXPECT_EQ(ReadIndex("FIDEX.CTL").count, 2);
    EXPECT_FALSE(StemInUse(ReadIndex("FIDEX.CTL"), "SmithJo1"));
    EXPECT_EQ(Read("SmithJo1.DAT"), record);
    EXPECT_TRUE(Exists("SmithJo1.ACR"));
}

TEST_F(CarePastClients, TransferToAFullPastIndexIsRefusedAndWritesNothing) {
    ClientIndex full;
    for (int i = 1; i <= ClientIndex::kCapacity; ++i) {
        // Adding 1000 keeps the stems distinct and equally long: Past1001 up to Past1599.
        ASSERT_TRUE(AppendClientEntry(full, "Past", "Past" + std::to_string(1000 + i)));
    }
    Write("OFIDEX.CTL", EncodeClientIndex(full));
    // Both indexes are kept for comparison. Room in the past list has to be checked before the
    // active entry is dropped, or a refused client would be in neither list.
    const std::string active = Read("FIDEX.CTL");
    const std::string past = Read("OFIDEX.CTL");
    Run("command 11852\n" + Pick("Smith") +
        "dialog 40\n  press 1\n"
        "  message \"The Past Clients list is full: it holds 599 clients.\\nJo Smith stays in "
        "the client list.\" \"Past Clients Full\"\n");
    EXPECT_EQ(Read("FIDEX.CTL"), active);
    EXPECT_EQ(Read("OFIDEX.CTL"), past);
}

TEST_F(CarePastClients, ListShowsEachPastClientWithCatsAddressAndStem) {
    // The four clients cover the cases of the cats column. At most three names are shown: three
    // cats give "A,B,C", a fourth adds only a comma, a fifth gives "A,B,C,+", and none gives "(No
    // cat)".
    ClientRecord five = MakeClient("Ash", "Ann", "AshAnn12", {"A", "B", "C", "D", "E"});
    // Empty address lines are skipped, so this becomes "1 High St,Leeds" with a single comma.
    five.address = {"1 High St", "", "Leeds", ""};
    ClientRecord four = MakeClient("Birch", "Bo", "BirchBo1", {"A", "B", "C", "D"});
    ClientRecord three = MakeClient("Cole", "Cy", "ColeCy12", {"A", "B", "C"});
    ClientRecord none = MakeClient("Dent", "Di", "DentDi12", {});
    Hide({five, four, three, none});
    Run("command 11864\n"
        "dialog 53\n"
        "  expect title \"Previous Client list as on Friday 18/12/2026\"\n"
        "  expect 101 \" Ash Ann\\tA,B,C,+\\t1 High St,Leeds\\tAshAnn12\\n"
        " Birch Bo\\tA,B,C,\\t\\tBirchBo1\\n"
        " Cole Cy\\tA,B,C\\t\\tColeCy12\\n"
        " Dent Di\\t(No cat)\\t\\tDentDi12\"\n"
        "  press 2\n");
}

TEST_F(CarePastClients, ListWithoutPastIndexSaysSoAndButtonsNeedALine) {
    // The message about the empty list is itself a line that can be selected. It contains no tab,
    // so the whole text is taken as the stem, no client matches it, and Delete answers that the
    // client could not be found.
    Run("command 11864\n"
        "dialog 53\n"
        "  expect 101 \"There are no Past Clients filed\"\n"
        "  press 104\n"
        "  message \"No Line Selected\" \"Error\"\n"
        "  press 103\n"
        "  message \"No Line Selected\" \"Error\"\n"
        "  press 102\n"
        "  message \"No Line Selected\" \"Error\"\n"
        "  select 101 0\n"
        "  press 102\n"
        "  message \"Client could not be found\" \"Data Errar\"\n"
        "  press 2\n");
    // A failed lookup must not touch the files of active clients.
    EXPECT_TRUE(Exists("SmithJo1.DAT"));
}

TEST_F(CarePastClients, ShowDetailsOpensThePreviousClientViewAndTheListStaysOpen) {
    ClientRecord past = MakeClient("Ash", "Ann", "AshAnn12", {"Kit"});
    Hide({past});
    // The indented block is the details dialog opened on top of the list. The last "press 2" goes
    // to the list, which proves that it is still open.
    Run("command 11864\n"
        "dialog 53\n"
        "  select 101 0\n"
        "  press 104\n"
        "  dialog 54\n"
        "    expect title \"Detais of Previous Client Mrs Ann Ash\"\n"
        "    press 2\n"
        "  press 2\n");
}

TEST_F(CarePastClients, RestoreBringsTheClientBackWithAllItsFiles) {
    // Transfer and restore run in separate applications, so the restore has only the files to go
    // by.
    Run("command 11852\n" + Pick("Smith") + "dialog 40\n  press 1\n");
    // The client is picked again in the session that restored him, so the running program must
    // know him at once and not just after a restart.
    Run("command 11864\n"
        "dialog 53\n"
        "  select 101 \" Smith\"\n"
        "  press 103\n"
        "command 11854\n" +
        Pick("Smith") +
        "dialog \"Full Client Information\"\n"
        "  expect 103 \"Smith\"\n"
        "  press 2\n");
    EXPECT_EQ(ReadIndex("OFIDEX.CTL").count, 0);
    EXPECT_TRUE(StemInUse(ReadIndex("FIDEX.CTL"), "SmithJo1"));
    EXPECT_EQ(Read("SmithJo1.NTS"), "notes\r\n");
    EXPECT_TRUE(Exists("SmithJo1.ACR"));
}

TEST_F(CarePastClients, RestoreIntoAFullClientIndexIsRefusedAndWritesNothing) {
    std::vector<ClientRecord> many;
    for (int i = 1; i <= ClientIndex::kCapacity; ++i) {
        many.push_back(MakeClient("Many", "M", "Many" + std::to_string(1000 + i)));
    }
    // Overwrites the index from SetUp, so Smith is no longer an active client; Hide then lists him
    // as a past one. The 599 fillers have entries but no record files.
    SaveIndex("FIDEX.CTL", many);
    Hide({smith});
    const std::string active = Read("FIDEX.CTL");
    const std::string past = Read("OFIDEX.CTL");
    Run("command 11864\n"
        "dialog 53\n"
        "  select 101 0\n"
        "  press 103\n"
        "  message \"The client list is full: it holds 599 clients.\\nSmith (SmithJo1) stays in "
        "the Past Clients list.\" \"Client List Full\"\n"
        "  press 2\n");
    // Unchanged bytes on both sides show that the refused client was neither added to the one list
    // nor lost from the other.
    EXPECT_EQ(Read("FIDEX.CTL"), active);
    EXPECT_EQ(Read("OFIDEX.CTL"), past);
}

TEST_F(CarePastClients, DeleteFromTheListRemovesFilesAndPastEntry) {
    ClientRecord ash = MakeClient("Ash", "Ann", "AshAnn12");
    // Smith keeps his active entry from SetUp as well. The checks below look only at the past
    // index and the files.
    Hide({ash, smith});
    // Ash gets a second file so that the test can see another past client's files survive.
    Write("AshAnn12.ANT", std::string(1001, '\0'));
    Run("command 11864\n"
        "dialog 53\n"
        "  select 101 \" Smith\"\n"
        "  press 102\n");
    EXPECT_FALSE(Exists("SmithJo1.DAT"));
    EXPECT_FALSE(Exists("SmithJo1.ACR"));
    const ClientIndex past = ReadIndex("OFIDEX.CTL");
    ASSERT_EQ(past.count, 1);
    EXPECT_EQ(past.entries[1].stem, "AshAnn12");
    EXPECT_TRUE(Exists("AshAnn12.ANT"));
}

TEST(CareClientFiles, NamesAreTheStemADotAndOneExtensionInAnyCase) {
    // After the stem must come one dot and at least one character with no further dot.
    // "SmithJo12.DAT" fails because a 2 follows the stem where the dot should be. "*" and "?" are
    // plain characters: "SmithJo*" owns only a file with a real star in its name. An empty stem
    // owns nothing, not even ".DAT".
    const struct {
        const char* name;
        const char* stem;
        bool owned;
    } cases[] = {
        {"SmithJo1.DAT", "SmithJo1", true},
        {"smithjo1.acr", "SmithJo1", true},
        {"SmithJo1.X", "SmithJo1", true},
        {"SmithJo1.", "SmithJo1", false},
        {"SmithJo1", "SmithJo1", false},
        {"SmithJo12.DAT", "SmithJo1", false},
        {"SmithJo1.DAT.bak", "SmithJo1", false},
        {"SmithJoA.DAT", "SmithJo?", false},
        {"SmithJoAB.DAT", "SmithJo*", false},
        {"SmithJo*.DAT", "SmithJo*", true},
        {".DAT", "", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(IsClientFileName(c.name, c.stem), c.owned) << c.name << " / " << c.stem;
    }
}

// Uses the bare fixture, so the folder holds no index and no clients, just the two files written
// here.
TEST_F(CareTest, RemovingFilesNeverLeavesTheDataFolder) {
    std::filesystem::create_directories(Folder() + "/inner");
    Write("inner/x.DAT", "x");
    Write("Anyone.DAT", "a");
    // Each stem would mean something as a path or a pattern: the folder itself, its parent, a way
    // out and back in, a file one level down, or any name. None may remove a file, and the
    // returned list must be empty too.
    for (const char* stem : {"", ".", "..", "../data", "inner/x", "*", "?"}) {
        EXPECT_TRUE(RemoveClientFiles(disk_, DataDirectory(), stem).empty()) << stem;
    }
    EXPECT_TRUE(Exists("inner/x.DAT"));
    EXPECT_TRUE(Exists("Anyone.DAT"));
}

TEST(CarePastClientsText, CaptionAndStemOfLine) {
    // The stem is whatever follows the last tab; a line without a tab comes back whole.
    EXPECT_EQ(StemOfLine(" Smith Jo\tTom\t1 High St\tSmithJo1"), "SmithJo1");
    EXPECT_EQ(StemOfLine("There are no Past Clients filed"), "There are no Past Clients filed");
    // 2004-03-08 12:00 UTC was a Monday.
    EXPECT_EQ(PastClientsCaption(1078747200), "Previous Client list as on Monday 8/3/2004");
}

}  // namespace
}  // namespace pawlodge::testing
