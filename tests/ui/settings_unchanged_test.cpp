// A setting written again with the value the file holds leaves the file as
// it is (no new file, no synced write): the program writes "ProgDir" at every
// start.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>

#include "tests/ui/disk_file_system_test_folder.h"
#include "ui/settings.h"

namespace pawlodge {
namespace {

ino_t InodeOf(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 ? info.st_ino : 0;
}

TEST(SettingsUnchangedTest, TheSameValueAgainLeavesTheFileAlone) {
    testing::TestFolder folder;
    Settings settings(folder / "MEWSTER.INI");
    int told = 0;
    settings.onWrite = [&told](std::string_view, std::string_view) { ++told; };
    ASSERT_TRUE(settings.Set("ProgDir", "/opt/pawlodge"));
    const ino_t written = InodeOf(settings.Path());
    ASSERT_NE(written, 0u);

    EXPECT_TRUE(settings.Set("ProgDir", "/opt/pawlodge"));
    EXPECT_TRUE(settings.Set("progdir", "/opt/pawlodge")) << "keys ignore letter case";
    EXPECT_EQ(InodeOf(settings.Path()), written) << "the file was not written again";
    EXPECT_EQ(told, 3) << "every write is still told";

    EXPECT_TRUE(settings.Set("ProgDir", "/usr/lib/pawlodge"));
    EXPECT_NE(InodeOf(settings.Path()), written);
    EXPECT_EQ(settings.Get("ProgDir"), "/usr/lib/pawlodge");
}

}  // namespace
}  // namespace pawlodge
