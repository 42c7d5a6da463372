/*
 * Checks DiskFileSystem and MatchesWildcard on real files. Each test that touches the disk makes a
 * TestFolder of its own, so the tests share no state. Put, Contents and Names go past the class
 * under test, which keeps a fault in its reading from hiding one in its writing. FailingFileSystem
 * overrides two protected steps to make them fail on demand; other failures come from real states
 * such as an absent folder.
 */
#include "ui/disk_file_system.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "disk_file_system_test_folder.h"

namespace pawlodge {
namespace {

using ::pawlodge::testing::Contents;
using ::pawlodge::testing::Put;
using ::pawlodge::testing::TestFolder;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// A file system whose rename or write step fails with a chosen errno.
class FailingFileSystem : public DiskFileSystem {
  public:
    // Zero lets the real step run; an errno value is returned in its place. The same holds for
    // writeError.
    int renameError = 0;
    int writeError = 0;
    std::size_t writtenBeforeFailure = 3;

  protected:
    // An injected error returns without trying the rename, so the target is untouched and the full
    // temporary is still there for the caller to clear.
    int RenameOver(const std::string& from, const std::string& to) override {
        return renameError != 0 ? renameError : DiskFileSystem::RenameOver(from, to);
    }
    int WriteAll(int fd, std::string_view bytes) override {
        if (writeError == 0) {
            return DiskFileSystem::WriteAll(fd, bytes);
        }
        // Half a record reaches the temporary before the disc fills up.
        DiskFileSystem::WriteAll(fd, bytes.substr(0, writtenBeforeFailure));
        return writeError;
    }
};

TEST(DiskFileSystemTest, WritesReadsAndReplacesWholeFiles) {
    TestFolder folder;
    DiskFileSystem files;
    const std::string path = folder / "FIDEX.CTL";

    // The length 7 keeps the zero byte and what follows it; built from the bare literal, the
    // string would stop at "one".
    WriteResult first = files.WriteFileAtomic(path, std::string("one\0two", 7));
    ASSERT_TRUE(first.ok) << first.error;
    EXPECT_EQ(first.path, path);
    EXPECT_EQ(files.ReadFile(path).bytes, std::string("one\0two", 7));

    ASSERT_TRUE(files.WriteFileAtomic(path, "shorter").ok);
    ReadResult again = files.ReadFile(path);
    EXPECT_EQ(again.status, ReadStatus::Ok);
    EXPECT_EQ(again.bytes, "shorter");
    EXPECT_EQ(files.ReadFile(path, 3).bytes, "sho");
    // No temporary is left behind.
    EXPECT_THAT(folder.Names(), ElementsAre("FIDEX.CTL"));
}

TEST(DiskFileSystemTest, MissingFileReadsAsMissing) {
    TestFolder folder;
    DiskFileSystem files;
    ReadResult result = files.ReadFile(folder / "NRATES.RTS");
    EXPECT_EQ(result.status, ReadStatus::Missing);
    EXPECT_FALSE(result.ok());
    EXPECT_FALSE(files.FindFile(folder / "NRATES.RTS").has_value());
    EXPECT_FALSE(files.FindFile(folder.Path()).has_value());  // a folder is not a file
}

TEST(DiskFileSystemTest, FindsAndReplacesAFileOfAnotherLetterCase) {
    TestFolder folder;
    DiskFileSystem files;
    Put(folder / "fidex.ctl", "old");

    EXPECT_EQ(files.FindFile(folder / "FIDEX.CTL"), folder / "fidex.ctl");
    EXPECT_EQ(files.ReadFile(folder / "FIDEX.CTL").bytes, "old");

    // The write must land on the spelling already on the disk; a new FIDEX.CTL beside fidex.ctl
    // would leave two files for one name.
    WriteResult written = files.WriteFileAtomic(folder / "FIDEX.CTL", "new");
    ASSERT_TRUE(written.ok) << written.error;
    EXPECT_EQ(written.path, folder / "fidex.ctl");
    EXPECT_THAT(folder.Names(), ElementsAre("fidex.ctl"));
    EXPECT_EQ(Contents(folder / "fidex.ctl"), "new");

    EXPECT_TRUE(files.DeleteFile(folder / "Fidex.Ctl"));
    EXPECT_THAT(folder.Names(), IsEmpty());
    EXPECT_FALSE(files.DeleteFile(folder / "FIDEX.CTL"));
}

TEST(DiskFileSystemTest, FailedRenameOrWriteLeavesTheOldFileAndNoTemporary) {
    struct Case {
        const char* name;
        int renameError;
        int writeError;
    };
    // The rename case fails with the whole new record in the temporary, the write case with only
    // its first three bytes, "the".
    for (const Case& c : {Case{"rename", EACCES, 0}, Case{"write", 0, ENOSPC}}) {
        SCOPED_TRACE(c.name);
        TestFolder folder;
        FailingFileSystem files;
        files.renameError = c.renameError;
        files.writeError = c.writeError;
        const std::string path = folder / "SmithJo1.DAT";
        Put(path, "the old record");

        WriteResult result = files.WriteFileAtomic(path, "the new record");
        EXPECT_FALSE(result.ok);
        EXPECT_EQ(result.path, path);
        // One of the two codes is zero in each case, so the sum is the injected errno.
        EXPECT_EQ(result.error, std::strerror(c.renameError + c.writeError));
        EXPECT_EQ(Contents(path), "the old record");
        EXPECT_THAT(folder.Names(), ElementsAre("SmithJo1.DAT"));
    }
}

TEST(DiskFileSystemTest, WriteIntoAMissingFolderFailsWithTheReason) {
    TestFolder folder;
    DiskFileSystem files;
    const std::string path = folder / "nowhere/FIDEX.CTL";
    WriteResult result = files.WriteFileAtomic(path, "x");
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.path, path);
    EXPECT_EQ(result.error, std::strerror(ENOENT));
}

TEST(DiskFileSystemTest, CopyReplacesTheTargetAndReportsAMissingSource) {
    TestFolder folder;
    DiskFileSystem files;
    Put(folder / "NESTAB.DAT", "establishment");
    ASSERT_TRUE(files.MakeFolder(folder / "backup"));
    Put(folder / "backup/nestab.dat", "older copy");

    // The target exists as nestab.dat, so the copy must replace that file and not add a second
    // spelling.
    WriteResult copied = files.CopyFile(folder / "NESTAB.DAT", folder / "backup/NESTAB.DAT");
    ASSERT_TRUE(copied.ok) << copied.error;
    EXPECT_EQ(Contents(folder / "backup/nestab.dat"), "establishment");
    EXPECT_EQ(files.ListFiles(folder / "backup", "*"), std::vector<std::string>{"nestab.dat"});

    WriteResult missing = files.CopyFile(folder / "NRATES.RTS", folder / "backup/nestab.dat");
    EXPECT_FALSE(missing.ok);
    // On failure the path names the file at fault, here the source.
    EXPECT_EQ(missing.path, folder / "NRATES.RTS");
    EXPECT_EQ(missing.error, std::strerror(ENOENT));
    EXPECT_EQ(Contents(folder / "backup/nestab.dat"), "establishment");
}

TEST(DiskFileSystemTest, WildcardsMatchAsTheFileDialogsDo) {
    struct Case {
        const char* name;
        const char* pattern;
        bool matches;
    };
    // A star takes any run, even an empty one, and a question mark exactly one character, so
    // SmithJo12 has a digit too many. The pattern must cover the whole name: in "a.b.c" the star
    // takes "a.b". A name without a dot can still match a pattern ending in ".*", as ABC does.
    const Case cases[] = {
        {"FIDEX.CTL", "*.CTL", true},
        {"fidex.ctl", "*.CTL", true},
        {"FIDEX.CTLX", "*.CTL", false},
        {"NRATES.RTS", "*.*", true},
        {"README", "*.*", true},
        {"ABC", "abc.*", true},
        {"ABCD", "abc.*", false},
        {"SmithJo1.DAT", "SmithJo?.dat", true},
        {"SmithJo12.DAT", "SmithJo?.dat", false},
        {"a.b.c", "*.c", true},
        {"aXbYc", "a*b*c", true},
        {"abcb", "a*b*c", false},
        {"", "*", true},
        {"x", "", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MatchesWildcard(c.name, c.pattern), c.matches) << c.name << " ~ " << c.pattern;
    }
}

TEST(DiskFileSystemTest, ListsMatchingFilesOnlyInByteOrder) {
    TestFolder folder;
    DiskFileSystem files;
    for (const char* name : {"b.ACR", "A.acr", "C.DAT", ".C.DAT.tmp-1-1"}) {
        Put(folder / name, "x");
    }
    // Its name fits *.ACR, but it is a folder, so the lists below must leave it out.
    ASSERT_TRUE(files.MakeFolder(folder / "sub.acr"));

    EXPECT_THAT(files.ListFiles(folder.Path(), "*.ACR"), ElementsAre("A.acr", "b.ACR"));
    // The temporary's name fits this pattern too and is still left out. Capitals sort first: C is
    // byte 67, b is 98.
    EXPECT_THAT(files.ListFiles(folder.Path(), "*.*"), ElementsAre("A.acr", "C.DAT", "b.ACR"));
    EXPECT_THAT(files.ListFiles(folder / "absent", "*"), IsEmpty());
}

TEST(DiskFileSystemTest, RemovesTemporariesOfProcessesThatAreGone) {
    TestFolder folder;
    DiskFileSystem files;
    const pid_t child = ::fork();
    // _exit skips the exit handlers and does not flush the child's copy of the test's buffered
    // output a second time.
    if (child == 0) {
        ::_exit(0);
    }
    // A failed fork gives -1, which waitpid would take as any child. The wait itself is needed
    // because an ended child keeps its process id until it is collected.
    ASSERT_GT(child, 0);
    ::waitpid(child, nullptr, 0);
    const std::string gone = ".FIDEX.CTL.tmp-" + std::to_string(child) + "-1";
    const std::string running = ".NRATES.RTS.tmp-1-4";  // process 1 always runs
    // A temporary's name is a dot, the target's name, ".tmp-", a process id, a dash and a number.
    // ".tmp-5-5" has no target name and ".X.tmp-5" no second number, so both must stay.
    for (const std::string& name : {gone, running, std::string("FIDEX.CTL"),
                                    std::string(".tmp-5-5"), std::string(".X.tmp-5")}) {
        Put(folder / name, "x");
    }

    EXPECT_EQ(files.RemoveStaleTemporaries(folder.Path()), 1);
    EXPECT_THAT(folder.Names(),
                ElementsAre(".NRATES.RTS.tmp-1-4", ".X.tmp-5", ".tmp-5-5", "FIDEX.CTL"));
}

TEST(DiskFileSystemTest, FoldersAndFreeSpace) {
    TestFolder folder;
    DiskFileSystem files;
    const std::string cats = folder / "Cats/";
    EXPECT_FALSE(files.IsFolder(cats));
    EXPECT_TRUE(files.MakeFolder(cats));
    EXPECT_FALSE(files.MakeFolder(cats));
    EXPECT_TRUE(files.IsFolder(cats));
    EXPECT_TRUE(files.FreeSpace(cats).has_value());
    EXPECT_TRUE(files.RemoveFolder(cats));
    EXPECT_FALSE(files.IsFolder(cats));
    EXPECT_FALSE(files.FreeSpace(cats).has_value());
}

}  // namespace
}  // namespace pawlodge
