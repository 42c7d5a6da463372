// A full index: at 599 clients every path that adds an entry (a new client,
// a past client restored, a client moved to the past clients) refuses with a
// message that says why, and writes nothing.

#include <gtest/gtest.h>

#include <cstdio>
#include <ostream>
#include <string>
#include <vector>

#include "tests/safety/safety_data_set.h"
#include "tests/safety/safety_folder.h"

namespace pawlodge::testing {
namespace {

// Clients "Client001".."Client599" (in order for any collation), none of
// them named like the small data set's clients.
std::vector<SafetyClient> FullList(const char* prefix) {
    std::vector<SafetyClient> clients;
    for (int i = 1; i <= ClientIndex::kCapacity; ++i) {
        char surname[16];
        char stem[16];
        // Three padded digits keep text order equal to number order: "Client002" sorts before
        // "Client010", where unpadded "Client10" would come before "Client2".
        std::snprintf(surname, sizeof surname, "%s%03d", prefix, i);
        // "%.5s" cuts the prefix to five characters, so stems are eight long: "Client" with 7
        // gives "Clien007" and "Former" gives "Forme007". The two lists thus share no stem and no
        // record file.
        std::snprintf(stem, sizeof stem, "%.5s%03d", prefix, i);
        clients.push_back({surname, "Jo", stem, {"Cat"}});
    }
    return clients;
}

// Returns void because ASSERT_TRUE needs that; a failed assertion leaves this helper only, not the
// test that called it.
void WriteIndex(const SafetyFolder& folder, const char* name,
                const std::vector<SafetyClient>& clients) {
    ClientIndex index;
    index.printDialogOption = 0;
    index.lastAccountNumber = 100;
    for (const SafetyClient& c : clients) {
        // A full list has exactly kCapacity clients, so even the last append must succeed here;
        // the refusal under test concerns the entry after it.
        ASSERT_TRUE(AppendClientEntry(index, c.surname, c.stem));
    }
    DiskFileSystem disk;
    ASSERT_TRUE(disk.WriteFileAtomic(folder.DataFile(name), EncodeClientIndex(index)).ok);
}

void WriteRecords(const SafetyFolder& folder, const std::vector<SafetyClient>& clients) {
    DiskFileSystem disk;
    for (const SafetyClient& c : clients) {
        ASSERT_TRUE(SaveClientRecord(disk, folder.DataDirectory(), c.stem, RecordOf(c)).ok);
    }
}

struct FullIndexCase {
    const char* what;
    bool activeFull;  // FIDEX.CTL holds 599 clients (else the small data set's three)
    bool pastFull;    // OFIDEX.CTL holds 599 clients (else the one past client "Zed")
    // Goes between "start\n" and "exit\n" with nothing added, so it must end in a newline of its
    // own.
    std::string script;
    const char* caption;  // of the refusal
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// FullIndexCase; failures then show the case's name.
void PrintTo(const FullIndexCase& c, std::ostream* out) {
    *out << c.what;
}

class FullIndex : public ::testing::TestWithParam<FullIndexCase> {};

TEST_P(FullIndex, RefusesWithAMessageAndWritesNothing) {
    const FullIndexCase& c = GetParam();
    SafetyFolder folder(FastBase());
    WriteSafetyDataSet(folder);
    std::vector<SafetyClient> active = SafetyClients();
    if (c.activeFull) {
        active = FullList("Client");
    }
    std::vector<SafetyClient> past = FullList("Former");
    if (!c.pastFull) {
        // Keeps the first generated client and renames it, so the past list is never empty and the
        // restore case has an entry 0 to select.
        past.resize(1);
        past[0].surname = "Zed";
        past[0].firstName = "Zoe";
        past[0].stem = "ZedZo123";
    }
    // Must follow WriteSafetyDataSet, so that these two index files are the ones the program
    // starts with.
    WriteIndex(folder, "FIDEX.CTL", active);
    WriteIndex(folder, "OFIDEX.CTL", past);
    if (c.activeFull) {
        // One record is enough: the scripts open no generated client but Client001, the front of
        // the list. The other 598 exist as index entries only.
        WriteRecords(folder, std::vector<SafetyClient>(1, active.front()));
    }
    WriteRecords(folder, std::vector<SafetyClient>(1, past.front()));
    // Taken after all the setup and before the robot starts, so any difference found later comes
    // from the program's run.
    const auto before = SnapshotOf(folder.DataDirectory());

    const std::string script = "start\n" + c.script + "exit\n";
    const RobotResult result = RunRobotScript(script, SafetyRobotOptions(folder));
    EXPECT_EQ(result.exitStatus, 0) << c.what << "\n" << result.Errors() << result.transcript;
    // The message says that the list is full and how many it holds.
    const std::string refusal = "\" \"" + std::string(c.caption) + "\"";
    // The pattern starts with the closing quote of the string before the caption, so the caption
    // matches only as a whole quoted string that follows another.
    const std::size_t at = result.transcript.find(refusal);
    ASSERT_NE(at, std::string::npos) << c.what << "\n" << result.transcript;
    // Searches backwards from the caption to the start of its own message, so a "599" elsewhere in
    // the transcript, such as in "Client599", cannot satisfy the check.
    const std::size_t line = result.transcript.rfind("\nmessage ", at);
    EXPECT_NE(result.transcript.substr(line, at - line).find("599"), std::string::npos)
        << result.transcript.substr(line, at - line);
    EXPECT_EQ(SnapshotChanges(before, SnapshotOf(folder.DataDirectory())), "") << c.what;
}

// Client001 is in the generated list only and Adams in the small data set only, so the pick has to
// match the case's activeFull.
const std::string kPickClient001 =
    "dialog 4\n  set 102 \"Client001\"\n  press 1\ndialog 2\n  press 1\n";
const std::string kPickAdams = "dialog 4\n  set 102 \"Adams\"\n  press 1\ndialog 2\n  press 1\n";

INSTANTIATE_TEST_SUITE_P(
    Capacity, FullIndex,
    ::testing::Values(FullIndexCase{"new client", true, false,
                                    "command 11853\nmessage * \"Index Full\"\n", "Index Full"},
                      FullIndexCase{"past client restored", true, false,
                                    "command 11864\n"
                                    "dialog 53\n  select 101 0\n  press 103\n"
                                    "  message * \"Client List Full\"\n  press 2\n",
                                    "Client List Full"},
                      FullIndexCase{"client moved to the past clients", false, true,
                                    "command 11852\n" + kPickAdams +
                                        "dialog 40\n  press 1\n  message * \"Past Clients Full\"\n",
                                    "Past Clients Full"},
                      FullIndexCase{"both full: moved to the past clients", true, true,
                                    "command 11852\n" + kPickClient001 +
                                        "dialog 40\n  press 1\n  message * \"Past Clients Full\"\n",
                                    "Past Clients Full"}),
    CaseName<FullIndexCase>);

}  // namespace
}  // namespace pawlodge::testing
