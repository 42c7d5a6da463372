// One program per data folder: the lock and its release.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "app/data_folder_lock.h"
#include "tests/ui/disk_file_system_test_folder.h"

namespace pawlodge {
namespace {

TEST(ShellDataFolderLock, SecondHolderIsRefusedUntilTheFirstLetsGo) {
    testing::TestFolder folder;
    DataFolderLock first;
    ASSERT_EQ(first.Acquire(folder.Path()), LockStatus::Locked);
    EXPECT_TRUE(first.Held());
    {
        DataFolderLock second;
        EXPECT_EQ(second.Acquire(folder.Path()), LockStatus::HeldElsewhere);
        EXPECT_FALSE(second.Held());
    }
    first.Release();
    DataFolderLock third;
    EXPECT_EQ(third.Acquire(folder.Path()), LockStatus::Locked);
    // The lock file is hidden, so it is never one of the data set's files.
    EXPECT_TRUE(std::filesystem::exists(folder / ".pawlodge.lock"));
}

TEST(ShellDataFolderLock, EndOfTheHolderReleasesTheFolder) {
    testing::TestFolder folder;
    {
        DataFolderLock holder;
        ASSERT_EQ(holder.Acquire(folder.Path()), LockStatus::Locked);
    }
    DataFolderLock next;
    EXPECT_EQ(next.Acquire(folder.Path()), LockStatus::Locked);
}

TEST(ShellDataFolderLock, AnotherProcessHoldsItUntilItDiesWithoutLettingGo) {
    testing::TestFolder folder;
    int ready[2];
    int finish[2];
    ASSERT_EQ(::pipe(ready), 0);
    ASSERT_EQ(::pipe(finish), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        DataFolderLock lock;
        const char status = lock.Acquire(folder.Path()) == LockStatus::Locked ? 'L' : 'x';
        (void)!::write(ready[1], &status, 1);
        char go = 0;
        (void)!::read(finish[0], &go, 1);
        ::_exit(0);  // no destructor runs: as if the program had crashed
    }
    char status = 0;
    ASSERT_EQ(::read(ready[0], &status, 1), 1);
    ASSERT_EQ(status, 'L');
    DataFolderLock mine;
    EXPECT_EQ(mine.Acquire(folder.Path()), LockStatus::HeldElsewhere);
    (void)!::write(finish[1], "g", 1);
    int exitStatus = 0;
    ::waitpid(child, &exitStatus, 0);
    EXPECT_EQ(mine.Acquire(folder.Path()), LockStatus::Locked);
    for (int fd : {ready[0], ready[1], finish[0], finish[1]}) {
        ::close(fd);
    }
}

TEST(ShellDataFolderLock, MissingFolderCannotBeLocked) {
    testing::TestFolder folder;
    DataFolderLock lock;
    EXPECT_EQ(lock.Acquire(folder.Path() + "not-there/"), LockStatus::Unavailable);
    EXPECT_FALSE(lock.Held());
    EXPECT_FALSE(std::filesystem::exists(folder / "not-there"));
}

}  // namespace
}  // namespace pawlodge
