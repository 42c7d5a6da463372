// Backups whose data runs to megabytes: the floppy estimates at their
// edges, the floppy letter with too much data, and a floppy backup that
// needs a second disc. The scripts are put together here because their
// files are too big to write out in a scenario file.

#include <gtest/gtest.h>

#include <string>

#include "store/client_index.h"
#include "tests/backup/backup_test_folder.h"

namespace pawlodge::testing {
namespace {

// FIDEX.CTL, as the start-up writes it, and two one-byte files.
constexpr std::int64_t kBaseBytes = static_cast<std::int64_t>(ClientIndex::kSize) + 2;

class BackupLargeDataTest : public ::testing::Test {
  protected:
    void SetUp() override {
        folder_.Write("data/NESTAB.DAT", "x");
        folder_.Write("data/NRATES.RTS", "r");
    }

    // Fills the data folder up to `totalBytes` in all with one more file.
    void FillTo(std::int64_t totalBytes) {
        folder_.Write("data/BIG.DAT",
                      std::string(static_cast<std::size_t>(totalBytes - kBaseBytes), 'x'));
    }

    RobotResult Run(const std::string& body) {
        const std::string head = R"(ini "CurrentDir" "${WORK}/data/"
ini "RemStatus" "0"
ini "Drives" "A" "${WORK}/floppy"
start
)";
        return RunRobotScript(head + body, folder_.Options());
    }

    BackupTestFolder folder_;
};

std::string EstimateScript(int discs, int minutes) {
    return "command 11858\ndialog 42\nexpect 102 \"If you decide to backp to floppies you will "
           "need " +
           std::to_string(discs) + " discs.  The estimated backup time is about " +
           std::to_string(minutes) + " mins\"\ncancel\n";
}

TEST_F(BackupLargeDataTest, DiscsNeededChangeAt1300000Bytes) {
    struct Case {
        std::int64_t totalBytes;
        int discs;
    };
    for (const Case c : {Case{1299999, 1}, Case{1300000, 2}, Case{2600000, 3}}) {
        SCOPED_TRACE(c.totalBytes);
        FillTo(c.totalBytes);
        const RobotResult r = Run(EstimateScript(c.discs, 0));
        EXPECT_EQ(r.exitStatus, 0) << r.Errors();
    }
}

TEST_F(BackupLargeDataTest, AHundredDataFilesTakeThreeMinutes) {
    // 24 clients with all four files, and the four common files: 100.
    ClientIndex index;
    index.count = 24;
    for (int i = 1; i <= 24; ++i) {
        const std::string stem = "CLIENT" + std::string(1, static_cast<char>('A' + i / 10)) +
                                 std::string(1, static_cast<char>('0' + i % 10));
        index.entries[static_cast<std::size_t>(i)] = {"Surname" + std::to_string(100 + i), stem};
        for (const char* extension : {".DAT", ".ACR", ".TXI", ".NTS"}) {
            folder_.Write("data/" + stem + extension, "c");
        }
    }
    folder_.Write("data/FIDEX.CTL", EncodeClientIndex(index));
    folder_.Write("data/EURORATE.XCH", "12345678");
    // Files a floppy backup does not take are not counted.
    folder_.Write("data/CLIENTA1.ANT", "memo");
    folder_.Write("data/NESTAB.XAT", "colour");
    const RobotResult r = Run(EstimateScript(1, 3));
    EXPECT_EQ(r.exitStatus, 0) << r.Errors();
}

TEST_F(BackupLargeDataTest, FloppyLetterOffersTheFloppyOnlyForSmallData) {
    const std::string script = R"(command 11858
dialog 42
  tick 104
  set 111 "b"
  press 1
  message "You seem to have provided the address of your Floppy Drive (drive b)\nTo backup to floppy click the floppy option!" "Wrong Button"
)";
    FillTo(1399999);
    RobotResult r = Run(script +
                        "expect 103 shown\nexpect 103 ticked\nexpect 105 hidden\n"
                        "expect 104 hidden\ncancel\n");
    EXPECT_EQ(r.exitStatus, 0) << r.Errors();

    FillTo(1400000);
    r = Run(script +
            "expect 103 hidden\nexpect 105 shown\nexpect 105 \"\"\npress 1\n"
            "message \" You have not entered a Folder name\" \"Folder Error\"\ncancel\n");
    EXPECT_EQ(r.exitStatus, 0) << r.Errors();
}

TEST_F(BackupLargeDataTest, FloppyBackupGoesOnToTheNextDiscAndCountsOnOverRuns) {
    ClientIndex index;
    index.count = 2;
    index.entries[1] = {"Brown", "BROWNJAN"};
    index.entries[2] = {"Smith", "SMITHANN"};
    folder_.Write("data/FIDEX.CTL", EncodeClientIndex(index));
    folder_.Write("data/BROWNJAN.DAT", "Brown");
    folder_.Write("data/BROWNJAN.TXI", "stay");
    // Half as much again is more than a whole disc holds.
    folder_.Write("data/BROWNJAN.NTS", std::string(960001, 'n'));
    folder_.Write("data/SMITHANN.DAT", "Smith");
    folder_.Write("floppy/keep-out.txt", "from another disc");

    const std::string backup = R"(command 11858
dialog 42
  tick 103
  freespace "${WORK}/floppy" 1440000
  press 1
  message "Please insert disc number-%FIRST%" "Backup Disc Number"
  # The first disc holds everything up to the long note book.
  expect file "${WORK}/floppy/BACKUP/NESTAB.DAT" same "${WORK}/data/NESTAB.DAT"
  expect file "${WORK}/floppy/BACKUP/FIDEX.CTL" same "${WORK}/data/FIDEX.CTL"
  expect file "${WORK}/floppy/BACKUP/BROWNJAN.TXI" same "${WORK}/data/BROWNJAN.TXI"
  expect file "${WORK}/floppy/BACKUP/BROWNJAN.NTS" missing
  freespace "${WORK}/floppy" 1000
  message "Please insert disc number-%SECOND%" "Backup Disc Number"
  dialog 49
    freespace "${WORK}/floppy" 1440000
    press 1
expect file "${WORK}/floppy/BACKUP/FIDEX.CTL" missing
expect file "${WORK}/floppy/BACKUP/BROWNJAN.NTS" same "${WORK}/data/BROWNJAN.NTS"
expect file "${WORK}/floppy/BACKUP/SMITHANN.DAT" same "${WORK}/data/SMITHANN.DAT"
expect file "${WORK}/floppy/keep-out.txt" missing
expect setting "LastBkDate" "%NOW%"
)";
    auto fill = [&](std::string text, int first) {
        for (const auto& [key, value] :
             {std::pair<std::string, std::string>{"%FIRST%", std::to_string(first)},
              {"%SECOND%", std::to_string(first + 1)},
              {"%NOW%", std::to_string(*folder_.Options().now)}}) {
            for (std::size_t at = text.find(key); at != std::string::npos; at = text.find(key)) {
                text.replace(at, key.size(), value);
            }
        }
        return text;
    };
    // The same run backs up twice: the disc numbers go on from 3.
    const RobotResult r = Run(fill(backup, 1) + fill(backup, 3));
    EXPECT_EQ(r.exitStatus, 0) << r.Errors();
}

}  // namespace
}  // namespace pawlodge::testing
