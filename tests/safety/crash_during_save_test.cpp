// A process killed in the middle of its saves: a child saves a client record,
// the client index and an account file in a loop through the disk file
// system and is killed with SIGKILL at random moments. After every kill each
// file must hold one whole generation of its content, never a mix or a
// short file, and the temporaries the kill left are gone after the next
// start's clean-up.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <random>
#include <string>
#include <thread>

#include "app/data_folder_lock.h"
#include "store/account_records.h"
#include "store/client_index.h"
#include "store/client_record.h"
#include "tests/safety/safety_folder.h"
#include "ui/disk_file_system.h"
#include "ui/robot/robot.h"
#include "ui/settings.h"

namespace pawlodge::testing {
namespace {

constexpr const char* kStem = "KillTest";
constexpr int kKills = 250;
// The longest wait before a kill, so that a slow disk does not make the test
// slow: the waits add up to at most kKills x kLongestDelay / 2 on average.
constexpr long kLongestDelayMicroseconds = 60000;

char Letter(int generation, int salt) {
    return static_cast<char>('A' + (generation * 7 + salt) % 26);
}

// Every text field full, so two generations differ all through the file.
ClientRecord RecordOf(int generation) {
    ClientRecord r;
    r.stem = kStem;
    r.surname = std::string(23, Letter(generation, 0));
    r.firstName = std::string(23, Letter(generation, 1));
    for (std::size_t i = 0; i < r.address.size(); ++i) {
        r.address[i] = std::string(35, Letter(generation, 2 + static_cast<int>(i)));
    }
    for (std::size_t i = 0; i < r.notes.size(); ++i) {
        r.notes[i] = std::string(80, Letter(generation, 6 + static_cast<int>(i)));
    }
    for (std::size_t s = 0; s < r.catName.size(); ++s) {
        r.catName[s] = std::string(12, Letter(generation, 10 + static_cast<int>(s)));
        r.catBirthYear[s] = 2000 + generation % 20;
        for (auto& food : r.favouriteFoods[s]) {
            food = std::string(24, Letter(generation, 20 + static_cast<int>(s)));
        }
    }
    r.email = std::string(80, Letter(generation, 3));
    r.mobile = "::";
    r.firstRegistered = generation;  // tells the generation back
    return r;
}

ClientIndex IndexOf(int generation) {
    ClientIndex index;
    index.printDialogOption = 1;
    index.lastAccountNumber = generation;  // tells the generation back
    for (int slot = 1; slot <= ClientIndex::kCapacity; ++slot) {
        if (!AppendClientEntry(index, std::string(24, Letter(generation, slot)),
                               std::string(8, Letter(generation, slot + 1)))) {
            break;  // cannot happen below the capacity; the comparison would show it
        }
    }
    return index;
}

AccountFile AccountsOf(int generation) {
    AccountFile file;
    file.headerWord = generation;  // tells the generation back
    for (int i = 0; i < AccountFile::kSlots; ++i) {
        AccountRecord& a = file.slots[static_cast<std::size_t>(i)];
        a.accountNumber = generation * 10 + i + 1;
        a.arrivalDate = std::string(24, Letter(generation, i));
        a.extrasText = std::string(80, Letter(generation, i + 1));
        a.finalBalance = static_cast<float>(generation) + 0.25f;
    }
    return file;
}

// The child: saves generation after generation until it is killed.
[[noreturn]] void SaveForever(const std::string& dataDirectory, int generation) {
    ::alarm(60);  // never outlives a parent that died
    DiskFileSystem disk;
    ClientIndex index;
    for (;; ++generation) {
        SaveClientRecord(disk, dataDirectory, kStem, RecordOf(generation));
        index = IndexOf(generation);
        SaveClientIndex(disk, dataDirectory, index);
        SaveAccountFile(disk, dataDirectory, kStem, AccountsOf(generation));
    }
}

// The generation a file holds when it is one complete image; -1 otherwise.
template <typename Record, typename Decode, typename Encode, typename Make, typename Key>
int WholeGeneration(const std::string& bytes, Decode decode, Encode encode, Make make, Key key) {
    if (bytes.size() != Record::kSize) {
        return -1;
    }
    const int generation = key(decode(bytes));
    if (generation < 0 || encode(make(generation)) != bytes) {
        return -1;
    }
    return generation;
}

struct Generations {
    int record = -1;
    int index = -1;
    int accounts = -1;
};

Generations ReadGenerations(const SafetyFolder& folder) {
    Generations g;
    g.record = WholeGeneration<ClientRecord>(
        ReadWholeFile(folder.DataFile("KillTest.DAT")), DecodeClientRecord, EncodeClientRecord,
        RecordOf, [](const ClientRecord& r) { return r.firstRegistered; });
    g.index = WholeGeneration<ClientIndex>(
        ReadWholeFile(folder.DataFile("FIDEX.CTL")), DecodeClientIndex, EncodeClientIndex, IndexOf,
        [](const ClientIndex& i) { return i.lastAccountNumber; });
    g.accounts = WholeGeneration<AccountFile>(ReadWholeFile(folder.DataFile("KillTest.ACR")),
                                              DecodeAccountFile, EncodeAccountFile, AccountsOf,
                                              [](const AccountFile& f) { return f.headerWord; });
    return g;
}

int CountTemporaries(const std::string& folder) {
    int count = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        count += DiskFileSystem::IsTemporaryName(entry.path().filename().string()) ? 1 : 0;
    }
    return count;
}

// How long one round of the three saves takes here, in microseconds.
long RoundMicroseconds(const std::string& dataDirectory) {
    DiskFileSystem disk;
    const auto start = std::chrono::steady_clock::now();
    constexpr int kRounds = 5;
    for (int g = 0; g < kRounds; ++g) {
        SaveClientRecord(disk, dataDirectory, kStem, RecordOf(g));
        SaveClientIndex(disk, dataDirectory, IndexOf(g));
        SaveAccountFile(disk, dataDirectory, kStem, AccountsOf(g));
    }
    const auto spent = std::chrono::steady_clock::now() - start;
    return std::max<long>(
        200, static_cast<long>(
                 std::chrono::duration_cast<std::chrono::microseconds>(spent).count() / kRounds));
}

TEST(CrashDuringSave, EveryFileIsOneWholeGenerationAfterEachKill) {
    SafetyFolder folder;
    const std::string data = folder.DataDirectory();
    const long round = RoundMicroseconds(data);
    // Generation 0 is the content before the first child runs.
    {
        DiskFileSystem disk;
        ASSERT_TRUE(SaveClientRecord(disk, data, kStem, RecordOf(0)).ok);
        ASSERT_TRUE(SaveClientIndex(disk, data, IndexOf(0)).ok);
        ASSERT_TRUE(SaveAccountFile(disk, data, kStem, AccountsOf(0)).ok);
    }

    std::mt19937 random(20261218);
    // Most kills land within the first few rounds, so every step of a save
    // (temporary made, half written, synced, renamed) is hit again and again.
    std::uniform_int_distribution<long> delay(0, std::min(4 * round, kLongestDelayMicroseconds));
    Generations last = ReadGenerations(folder);
    int killsWithTemporary = 0;
    int damaged = 0;
    int survived = 0;
    const auto started = std::chrono::steady_clock::now();
    for (int kill = 0; kill < kKills; ++kill) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            SaveForever(data, last.record + 1);
        }
        std::this_thread::sleep_for(std::chrono::microseconds(delay(random)));
        ASSERT_EQ(::kill(child, SIGKILL), 0);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "kill " << kill;

        const Generations now = ReadGenerations(folder);
        const bool whole = now.record >= 0 && now.index >= 0 && now.accounts >= 0;
        if (!whole) {
            ++damaged;
        }
        EXPECT_TRUE(whole) << "kill " << kill << ": a file holds no whole generation (record "
                           << now.record << ", index " << now.index << ", accounts " << now.accounts
                           << ")";
        // A file keeps its old generation or takes one this child saved, and
        // the child saves in the order record, index, accounts, round after
        // round: no file runs ahead of the one saved before it.
        const int first = last.record + 1;  // the child's first generation
        const auto keptOrNew = [&](int before, int after) {
            return after == before || after >= first;
        };
        EXPECT_TRUE(keptOrNew(last.record, now.record) && keptOrNew(last.index, now.index) &&
                    keptOrNew(last.accounts, now.accounts))
            << "kill " << kill;
        EXPECT_TRUE(now.index < first || now.record >= now.index) << "kill " << kill;
        EXPECT_TRUE(now.accounts < first || now.index >= now.accounts) << "kill " << kill;
        EXPECT_TRUE(now.record <= first ||
                    (now.index >= now.record - 1 && now.accounts >= now.record - 1))
            << "kill " << kill << ": " << now.record << " " << now.index << " " << now.accounts;

        // The next start clears what the killed writer left.
        if (CountTemporaries(folder.DataDirectory()) > 0) {
            ++killsWithTemporary;
        }
        RemoveStaleTemporaries(data);
        EXPECT_EQ(CountTemporaries(folder.DataDirectory()), 0) << "kill " << kill;
        if (whole) {
            ++survived;
        }
        last = now;
        if (::testing::Test::HasFatalFailure()) {
            return;
        }
    }
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    std::cout << "[ figures  ] kills survived: " << survived << " of " << kKills
              << "; kills that left a temporary: " << killsWithTemporary
              << "; generations saved: " << last.record << "; files damaged: " << damaged
              << "; one round of saves: " << round << " us; " << seconds << " s\n";
    RecordProperty("kills_survived", survived);
    RecordProperty("files_damaged", damaged);
    EXPECT_EQ(damaged, 0);
    // The kills did land in the middle of saves, not only between them.
    EXPECT_GT(killsWithTemporary, 0);
    EXPECT_GT(last.record, kKills / 10) << "the child hardly saved anything";
}

// The program's own start-up removes a dead writer's temporary and keeps
// those of a writer that is still running.
TEST(CrashDuringSave, StartUpRemovesTheTemporariesOfADeadWriter) {
    SafetyFolder folder;
    {
        DiskFileSystem disk;
        ASSERT_TRUE(SaveClientIndex(disk, folder.DataDirectory(), IndexOf(1)).ok);
    }
    const pid_t dead = ::fork();
    ASSERT_GE(dead, 0);
    if (dead == 0) {
        ::_exit(0);
    }
    ASSERT_EQ(::waitpid(dead, nullptr, 0), dead);
    const std::string stale = ".FIDEX.CTL.tmp-" + std::to_string(dead) + "-1";
    const std::string alive = ".KillTest.DAT.tmp-" + std::to_string(::getppid()) + "-3";
    {
        std::ofstream(folder.DataFile(stale)) << "half a save";
        std::ofstream(folder.DataFile(alive)) << "a save going on";
    }
    Settings settings(folder.File("MEWSTER.INI"));
    settings.Set("CurrentDir", folder.DataDirectory());
    settings.Set("RemStatus", "0");
    RobotOptions options;
    options.settingsPath = folder.File("MEWSTER.INI");
    options.now = ParseRobotTime("2026-12-18 10:00:00");
    options.seed = 1;
    options.errors = nullptr;
    const RobotResult result =
        RunRobotScript("file \"" + folder.DataFile("NESTAB.DAT") + "\" \"\"\nfile \"" +
                           folder.DataFile("NRATES.RTS") + "\" \"\"\nstart\nexit\n",
                       options);
    EXPECT_EQ(result.exitStatus, 0) << result.Errors() << result.transcript;
    EXPECT_FALSE(std::filesystem::exists(folder.DataFile(stale)));
    EXPECT_TRUE(std::filesystem::exists(folder.DataFile(alive)));
}

}  // namespace
}  // namespace pawlodge::testing
