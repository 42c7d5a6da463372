/*
 * Checks how data folders are created and how file paths are put together. The folder tests work
 * on a real disk inside a TestFolder, while the path test compares text alone.
 */
#include "store/data_folder.h"

#include <gtest/gtest.h>

#include "../ui/disk_file_system_test_folder.h"
#include "ui/disk_file_system.h"

namespace pawlodge {
namespace {

using ::pawlodge::testing::TestFolder;

TEST(DataFolderTest, MakeFolderPathCreatesMissingLevelsFromTheTop) {
    TestFolder root;
    DiskFileSystem files;
    ASSERT_TRUE(files.MakeFolder(root / "Data"));

    // Data exists, Cats does not.
    EXPECT_EQ(MakeFolderPath(files, root / "Data/Cats/"), 1);
    EXPECT_TRUE(files.IsFolder(root / "Data/Cats"));
    EXPECT_EQ(MakeFolderPath(files, root / "Data/Cats/"), 0);

    // Several missing levels, no trailing separator, a doubled separator.
    EXPECT_EQ(MakeFolderPath(files, root / "a//b/c/d/e/f/g/h/i/j/k/l"), 1);
    EXPECT_TRUE(files.IsFolder(root / "a/b/c/d/e/f/g/h/i/j/k/l"));
}

TEST(DataFolderTest, MakeFolderPathGivesZeroWhenALevelCannotBeMade) {
    TestFolder root;
    DiskFileSystem files;
    ASSERT_TRUE(files.WriteFileAtomic(root / "FIDEX.CTL", "x").ok);
    // A plain file stands where a folder is needed. The 0 is the same as for a path that already
    // exists, so IsFolder has to tell the two apart.
    EXPECT_EQ(MakeFolderPath(files, root / "FIDEX.CTL/Cats/"), 0);
    EXPECT_FALSE(files.IsFolder(root / "FIDEX.CTL/Cats"));
}

TEST(DataFolderTest, PathsJoinTheFolderTextAndTheName) {
    EXPECT_EQ(WithTrailingSeparator("/home/desk/CatData"), "/home/desk/CatData/");
    EXPECT_EQ(WithTrailingSeparator("/home/desk/CatData/"), "/home/desk/CatData/");
    // An empty folder stays empty, since adding a separator would turn it into the root folder.
    EXPECT_EQ(WithTrailingSeparator(""), "");
    EXPECT_EQ(DataPath(WithTrailingSeparator("/cats"), "FIDEX.CTL"), "/cats/FIDEX.CTL");
    EXPECT_EQ(ClientPath("/cats/", "SmithJo1", "DAT"), "/cats/SmithJo1.DAT");
}

}  // namespace
}  // namespace pawlodge
