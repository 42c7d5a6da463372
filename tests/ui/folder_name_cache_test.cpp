// Finding a file under another letter case without reading its folder at
// every miss, and never missing a change to the folder; reading a file as
// named without a look at its folder, and never waiting on or reading
// something that is not a regular file.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "tests/ui/disk_file_system_test_folder.h"
#include "ui/disk_file_system.h"
#include "ui/folder_name_cache.h"

namespace pawlodge {
namespace {

using testing::Put;
using testing::TestFolder;

// The folder's times move on a coarse clock tick: with no settling time, a
// change within the tick of the listing could not be told from it. (This is
// what the time the cache waits for rules out.)
void NextTick() {
    ::usleep(30000);
}

FolderNameCache::Options Unwatched(long long settled) {
    FolderNameCache::Options options;
    options.watch = false;
    options.settledLocally = settled;
    options.settledElsewhere = settled;
    return options;
}

// Every change to the folder, a new file, a removed one, a renamed one, made
// by anyone, is seen by the next lookup.
void ExpectEveryChangeSeen(FolderNameCache& names, const TestFolder& folder) {
    const std::vector<std::string> both = {"SMITHJOH.DAT", "smithjoh.dat"};
    EXPECT_EQ(names.Matching(folder.Path(), "SmithJoh.Dat"), both);
    EXPECT_TRUE(names.Matching(folder.Path(), "SMITHJOH.ANT").empty());
    NextTick();
    Put(folder / "SmithJoh.ant", "memo");
    EXPECT_EQ(names.Matching(folder.Path(), "SMITHJOH.ANT"),
              std::vector<std::string>{"SmithJoh.ant"});
    NextTick();
    ::unlink((folder / "SMITHJOH.DAT").c_str());
    EXPECT_EQ(names.Matching(folder.Path(), "SMITHJOH.DAT"),
              std::vector<std::string>{"smithjoh.dat"});
    NextTick();
    ::rename((folder / "SmithJoh.ant").c_str(), (folder / "JONES.ANT").c_str());
    EXPECT_TRUE(names.Matching(folder.Path(), "smithjoh.ant").empty());
    EXPECT_EQ(names.Matching(folder.Path(), "jones.ant"), std::vector<std::string>{"JONES.ANT"});
    EXPECT_TRUE(names.Matching(folder / "no-such-folder/", "x").empty());
}

TEST(FolderNameCacheTest, AWatchedFolderIsReadOnceAndFollowedAfterwards) {
    TestFolder folder;
    Put(folder / "SMITHJOH.DAT", "record");
    Put(folder / "smithjoh.dat", "other spelling");
    FolderNameCache names;
    ExpectEveryChangeSeen(names, folder);
    EXPECT_EQ(names.FolderReads(), 1) << "the watch told every change";
}

TEST(FolderNameCacheTest, AnUnwatchedFolderIsKeptUntilItChanges) {
    TestFolder folder;
    Put(folder / "SMITHJOH.DAT", "record");
    Put(folder / "smithjoh.dat", "other spelling");
    NextTick();
    FolderNameCache names(Unwatched(0));  // every folder counts as settled
    ExpectEveryChangeSeen(names, folder);
    EXPECT_EQ(names.FolderReads(), 4) << "read at first and after each of the three changes";
}

TEST(FolderNameCacheTest, AnUnwatchedFolderChangedJustNowIsReadEveryTime) {
    TestFolder folder;
    Put(folder / "CLIENT01.DAT", "record");
    FolderNameCache names(Unwatched(60'000'000'000LL));  // a minute
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(names.Matching(folder.Path(), "client01.dat"),
                  std::vector<std::string>{"CLIENT01.DAT"});
    }
    EXPECT_EQ(names.FolderReads(), 3);
}

TEST(FolderNameCacheTest, AFolderMadeAgainUnderTheSameNameIsReadAgain) {
    TestFolder folder;
    const std::string inner = folder / "data/";
    for (const bool watch : {true, false}) {
        SCOPED_TRACE(watch);
        std::filesystem::create_directory(inner);
        Put(inner + "OLD.DAT", "old");
        NextTick();
        FolderNameCache::Options options = Unwatched(0);
        options.watch = watch;
        FolderNameCache names(options);
        EXPECT_EQ(names.Matching(inner, "old.dat"), std::vector<std::string>{"OLD.DAT"});
        std::filesystem::remove_all(inner);
        std::filesystem::create_directory(inner);
        Put(inner + "New.Dat", "new");
        EXPECT_TRUE(names.Matching(inner, "old.dat").empty());
        EXPECT_EQ(names.Matching(inner, "NEW.DAT"), std::vector<std::string>{"New.Dat"});
        std::filesystem::remove_all(inner);
    }
}

TEST(DiskFileSystemReadTest, FindsEveryChangeOfSpellingBetweenReads) {
    TestFolder folder;
    DiskFileSystem files;
    EXPECT_EQ(files.ReadFile(folder / "MEMO.ANT").status, ReadStatus::Missing);
    Put(folder / "memo.ant", "first");
    EXPECT_EQ(files.ReadFile(folder / "MEMO.ANT").bytes, "first");
    ::unlink((folder / "memo.ant").c_str());
    EXPECT_EQ(files.ReadFile(folder / "MEMO.ANT").status, ReadStatus::Missing);
    Put(folder / "Memo.Ant", "second");
    EXPECT_EQ(files.FindFile(folder / "MEMO.ANT"), folder / "Memo.Ant");
    EXPECT_EQ(files.ReadFile(folder / "MEMO.ANT").bytes, "second");
}

TEST(DiskFileSystemReadTest, OnlyRegularFilesAreRead) {
    TestFolder folder;
    DiskFileSystem files;
    ASSERT_EQ(::mkdir((folder / "A.DAT").c_str(), 0777), 0);
    EXPECT_EQ(files.ReadFile(folder / "A.DAT").status, ReadStatus::Missing);
    // A pipe is not waited on: it reads as missing at once.
    ASSERT_EQ(::mkfifo((folder / "B.DAT").c_str(), 0666), 0);
    EXPECT_EQ(files.ReadFile(folder / "B.DAT").status, ReadStatus::Missing);
    // A link to a device is not read without end.
    ASSERT_EQ(::symlink("/dev/zero", (folder / "C.DAT").c_str()), 0);
    EXPECT_EQ(files.ReadFile(folder / "C.DAT").status, ReadStatus::Missing);
    // A folder of the name beside a file of another spelling: the file is read.
    Put(folder / "a.dat", "record");
    EXPECT_EQ(files.ReadFile(folder / "A.DAT").bytes, "record");
    EXPECT_EQ(files.ReadFile(folder / "a.dat", 3).bytes, "rec");
}

TEST(DiskFileSystemReadTest, ReadsWholeFilesOrTheirLeadingBytes) {
    TestFolder folder;
    DiskFileSystem files;
    std::string big;
    for (int i = 0; big.size() < 200000; ++i) {
        big += std::to_string(i) + ",";
    }
    Put(folder / "NOTES.NTS", big);
    Put(folder / "EMPTY.NTS", "");
    struct Case {
        const char* name;
        std::size_t limit;
        std::string expected;
    };
    const Case cases[] = {Case{"NOTES.NTS", SIZE_MAX, big},
                          Case{"NOTES.NTS", 9064, big.substr(0, 9064)},
                          Case{"NOTES.NTS", big.size() + 1, big},
                          Case{"NOTES.NTS", 0, ""},
                          Case{"EMPTY.NTS", SIZE_MAX, ""},
                          Case{"EMPTY.NTS", 2763, ""},
                          Case{"NOTES.NTS", 2763, big.substr(0, 2763)}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " " + std::to_string(c.limit));
        const ReadResult read = files.ReadFile(folder / c.name, c.limit);
        EXPECT_EQ(read.status, ReadStatus::Ok);
        EXPECT_EQ(read.bytes, c.expected);
    }
    // One result read into again and again, a missing file between each:
    // nothing of an earlier read is left in it.
    ReadResult reused;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("into ") + c.name + " " + std::to_string(c.limit));
        files.ReadFileInto(folder / c.name, c.limit, reused);
        EXPECT_EQ(reused.status, ReadStatus::Ok);
        EXPECT_EQ(reused.bytes, c.expected);
        files.ReadFileInto(folder / "GONE.NTS", c.limit, reused);
        EXPECT_EQ(reused.status, ReadStatus::Missing);
        EXPECT_EQ(reused.bytes, "");
    }
}

}  // namespace
}  // namespace pawlodge
