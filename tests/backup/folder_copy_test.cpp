// The copies of a data folder to its backup and back, and the erasing of a
// floppy disc, on real folders.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "backup/floppy_backup.h"
#include "backup/folder_copy.h"
#include "tests/backup/backup_test_folder.h"
#include "ui/disk_file_system.h"

namespace pawlodge::testing {
namespace {

// The disk, with copies to chosen file names failing.
class FailingCopies : public DiskFileSystem {
  public:
    // These are bare names without a folder, compared with their exact letter case. A test may
    // fill the set at any time before the copy.
    std::set<std::string> failing;  // target file names
    WriteResult CopyFile(const std::string& from, const std::string& to) override {
        if (failing.count(std::filesystem::path(to).filename().string()) != 0) {
            // The failure is returned before the disk is touched, so a file already at the target
            // keeps its contents. Tests rely on this to see what the caller itself did to the old
            // file.
            return WriteResult{false, to, "No space left on device"};
        }
        return DiskFileSystem::CopyFile(from, to);
    }
};

// A desk that only counts its messages.
class CountingDesk : public Desk {
  public:
    // Holds the texts in the order shown. Titles, buttons and icons are not recorded, so tests
    // here cannot check them.
    std::vector<std::string> messages;
    int RunDialog(const DialogTemplate&, DialogLogic&) override { return kIdCancel; }
    Answer ShowMessage(std::string_view text, std::string_view, MessageButtons,
                       MessageIcon) override {
        messages.emplace_back(text);
        // Every message is answered with Ok at once, so nothing waits for a user.
        return Answer::Ok;
    }
    std::optional<std::string> BrowseForFolder(std::string_view, std::string_view) override {
        return std::nullopt;
    }
    void Repaint() override {}
    void PumpMessages() override {}
};

// Reads in binary mode so that line ends and odd bytes compare exactly. A missing file also gives
// an empty string, so absence has to be tested with exists.
std::string Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// Each test starts with three data files and a lock file in data/, and an empty backup/. The
// copies run on the real disk through files_, which fails none of them until a test names one.
class FolderCopyTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The length is given because the first byte is a NUL, which would otherwise end the
        // string at once. The 0xFF byte and the CR LF pair would show up a copy made in text mode.
        folder_.Write("data/FIDEX.CTL", std::string("\x00\x01\xff\r\n", 5));
        folder_.Write("data/NESTAB.DAT", "Cattery");
        folder_.Write("data/ZED.NTS", "notes");
        // A name starting with a dot is not part of the data, so the counts below leave it out.
        folder_.Write("data/.pawlodge.lock", "");
        std::filesystem::create_directories(folder_ / "backup");
    }
    // The closing slash matters: the expected messages and paths are built by adding the file name
    // straight after it.
    std::string Data() const { return folder_ / "data/"; }
    std::string Backup() const { return folder_ / "backup/"; }

    BackupTestFolder folder_;
    FailingCopies files_;
};

TEST_F(FolderCopyTest, BackupReplacesTheOldBackupAndLeavesDotFilesAndFolders) {
    // Only OLD.DAT is a plain file at the top of the backup folder, so one deletion is expected.
    // The dot file and the subfolder belong to someone else and must survive.
    folder_.Write("backup/OLD.DAT", "old");
    folder_.Write("backup/.keep", "mine");
    folder_.Write("backup/sub/inner.txt", "inner");
    std::vector<std::string> progress;
    const FolderBackupResult result = BackUpDataFolder(
        files_, Data(), Backup(), [&](const std::string& text) { progress.push_back(text); });
    EXPECT_TRUE(result.complete());
    EXPECT_EQ(result.deleted, 1);
    // FIDEX.CTL, NESTAB.DAT and ZED.NTS make three. The lock file in the data folder is not
    // counted or copied.
    EXPECT_EQ(result.copied, 3);
    EXPECT_EQ(progress.front(), "Deleting old Backup data\n1 Old backup files deleted");
    EXPECT_EQ(progress.back(), "Copying 3 Files");
    EXPECT_EQ(Read(folder_ / "backup/FIDEX.CTL"), std::string("\x00\x01\xff\r\n", 5));
    EXPECT_FALSE(std::filesystem::exists(folder_ / "backup/OLD.DAT"));
    EXPECT_FALSE(std::filesystem::exists(folder_ / "backup/.pawlodge.lock"));
    EXPECT_EQ(Read(folder_ / "backup/.keep"), "mine");
    EXPECT_EQ(Read(folder_ / "backup/sub/inner.txt"), "inner");
}

TEST_F(FolderCopyTest, BackupStopsAtTheFirstFileThatCannotBeCopied) {
    // Files are copied in name order, so FIDEX.CTL is already done when NESTAB.DAT fails and
    // ZED.NTS is never reached. That is why the count below is 1.
    files_.failing = {"NESTAB.DAT"};
    const FolderBackupResult result =
        BackUpDataFolder(files_, Data(), Backup(), [](const std::string&) {});
    // The failure details are read through result.failure below, so the test must not go on
    // without one.
    ASSERT_FALSE(result.complete());
    EXPECT_EQ(result.copied, 1);
    EXPECT_EQ(result.failure->from, Data() + "NESTAB.DAT");
    EXPECT_EQ(result.failure->to, Backup() + "NESTAB.DAT");
    EXPECT_FALSE(std::filesystem::exists(folder_ / "backup/ZED.NTS"));
    EXPECT_EQ(CopyErrorText(*result.failure, Data(), Backup()),
              "Unable to copy \n\nFile " + Data() + "NESTAB.DAT in Directory " + Data() +
                  "\nto\nFile " + Backup() + "NESTAB.DAT in Directory " + Backup());
}

TEST_F(FolderCopyTest, WhatATargetHolds) {
    // A folder that does not exist counts as empty and is not an error.
    EXPECT_EQ(ExamineBackupTarget(files_, folder_ / "missing/"), BackupTargetState::Empty);
    // The files pile up in one folder, so the order of these steps matters. A hidden file leaves
    // the state Empty, a photo makes it HoldsOthers, and an index in lower case makes it
    // HoldsBackup even though the photo is still there.
    folder_.Write("backup/.hidden", "x");
    EXPECT_EQ(ExamineBackupTarget(files_, Backup()), BackupTargetState::Empty);
    folder_.Write("backup/photo.jpg", "x");
    EXPECT_EQ(ExamineBackupTarget(files_, Backup()), BackupTargetState::HoldsOthers);
    folder_.Write("backup/fidex.ctl", "x");
    EXPECT_EQ(ExamineBackupTarget(files_, Backup()), BackupTargetState::HoldsBackup);
}

TEST_F(FolderCopyTest, RestoreKeepsTheOldFileWhenItsCopyFails) {
    folder_.Write("backup/FIDEX.CTL", "index of the backup");
    folder_.Write("backup/NESTAB.DAT", "backed-up cattery");
    // The program file and the dot file below stand in the backup to show that restoring passes
    // both over.
    folder_.Write("backup/PAWLODGE.EXE", "MZ");
    folder_.Write("backup/.tmp-left", "temporary");
    files_.failing = {"NESTAB.DAT"};
    const RestoreResult result = RestoreDataFolder(files_, folder_ / "backup", Data());
    // Only FIDEX.CTL succeeds. Unlike a backup, a restore does not stop at a failure: it lists the
    // name and carries on, as the removal of ZED.NTS further down shows.
    EXPECT_EQ(result.copied, 1);
    EXPECT_EQ(result.failed, std::vector<std::string>{"NESTAB.DAT"});
    EXPECT_EQ(Read(folder_ / "data/FIDEX.CTL"), "index of the backup");
    // The old contents must still be there, so the old file may not be deleted before its
    // replacement has been copied.
    EXPECT_EQ(Read(folder_ / "data/NESTAB.DAT"), "Cattery");
    // Not in the backup: gone. The lock file stays; the program file never comes.
    EXPECT_FALSE(std::filesystem::exists(folder_ / "data/ZED.NTS"));
    EXPECT_TRUE(std::filesystem::exists(folder_ / "data/.pawlodge.lock"));
    EXPECT_FALSE(std::filesystem::exists(folder_ / "data/PAWLODGE.EXE"));
    EXPECT_FALSE(std::filesystem::exists(folder_ / "data/.tmp-left"));
}

TEST_F(FolderCopyTest, DeleteTreeEmptiesTheFolderButKeepsIt) {
    folder_.Write("floppy/a.txt", "a");
    folder_.Write("floppy/.hidden", "h");
    folder_.Write("floppy/BACKUP/FIDEX.CTL", "f");
    folder_.Write("floppy/one/two/three.txt", "3");
    std::filesystem::create_directories(folder_ / "floppy/empty");
    CountingDesk desk;
    // The first flag says whether the folder itself goes too, and the second whether failures are
    // shown on the desk. Hidden files and empty folders are removed here, although a backup leaves
    // dot files and folders alone.
    EXPECT_TRUE(DeleteTree(files_, desk, folder_ / "floppy", false, true));
    EXPECT_TRUE(std::filesystem::is_directory(folder_ / "floppy"));
    EXPECT_TRUE(std::filesystem::is_empty(folder_ / "floppy"));
    EXPECT_TRUE(desk.messages.empty());

    folder_.Write("floppy/sub/b.txt", "b");
    EXPECT_TRUE(DeleteTree(files_, desk, folder_ / "floppy/sub", true, true));
    EXPECT_FALSE(std::filesystem::exists(folder_ / "floppy/sub"));
}

TEST_F(FolderCopyTest, DeleteTreeStopsAndTellsAtAFolderItCannotRemove) {
    // A link to a folder is neither a file nor a folder of the disc's own:
    // it stays, so the folder holding it cannot be removed.
    folder_.Write("floppy/sub/b.txt", "b");
    // Following this link while deleting would empty the data folder.
    std::filesystem::create_directory_symlink(folder_ / "data", folder_ / "floppy/sub/link");
    CountingDesk desk;
    EXPECT_FALSE(DeleteTree(files_, desk, folder_ / "floppy", false, true));
    // The failure in the subfolder ends the whole run, so there is one message and not a second
    // one for the folder above.
    ASSERT_EQ(desk.messages.size(), 1u);
    // Searching backwards from position 0 only finds a match at the very start, so this asks
    // whether the text begins with "Error ". What stands between that and the path is left
    // unchecked.
    EXPECT_EQ(desk.messages[0].rfind("Error ", 0), 0u) << desk.messages[0];
    EXPECT_NE(desk.messages[0].find("error deleting directory: " + (folder_ / "floppy/sub")),
              std::string::npos)
        << desk.messages[0];
    // The data folder the link points at is untouched.
    EXPECT_EQ(Read(folder_ / "data/NESTAB.DAT"), "Cattery");

    // The link is still there, so the second run fails at the same folder, this time silently
    // because the last flag is false.
    CountingDesk quiet;
    EXPECT_FALSE(DeleteTree(files_, quiet, folder_ / "floppy", false, false));
    EXPECT_TRUE(quiet.messages.empty());
}

}  // namespace
}  // namespace pawlodge::testing
