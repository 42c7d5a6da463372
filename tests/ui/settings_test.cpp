/*
 * Checks Settings against INI files on the disk, and DefaultSettingsPath against environment
 * variables. Files are set up with Put, changed through Set and compared whole by Contents, so a
 * line changed by mistake is seen as well. kExisting serves both the reading and the writing test,
 * and their expected texts must change with it. ScopedVariable puts the environment back after
 * each path case, which keeps the cases apart.
 */
#include "ui/settings.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <utility>
#include <vector>

#include "disk_file_system_test_folder.h"

namespace pawlodge {
namespace {

using ::pawlodge::testing::Contents;
using ::pawlodge::testing::Put;
using ::pawlodge::testing::TestFolder;

// Neither config nor pawlodge exists at first, so Set has to make both folders before the file.
TEST(SettingsTest, MissingFileGivesFallbacksAndTheFirstWriteCreatesIt) {
    TestFolder folder;
    Settings settings(folder / "config/pawlodge/MEWSTER.INI");
    EXPECT_EQ(settings.Get("CurrentDir"), "");
    EXPECT_EQ(settings.Get("DefBkDir", "DuRirEzov"), "DuRirEzov");

    EXPECT_TRUE(settings.Set("CurrentDir", "C:\\MyData\\CatData\\"));
    EXPECT_TRUE(settings.Set("ClkTyp", "D"));
    // A new file gets the section header and plain LF line ends, and backslashes are stored
    // without escaping.
    EXPECT_EQ(Contents(settings.Path()),
              "[PawLodge]\nCurrentDir=C:\\MyData\\CatData\\\nClkTyp=D\n");
    EXPECT_EQ(settings.Get("CurrentDir"), "C:\\MyData\\CatData\\");
    EXPECT_THAT(folder.Names(), ::testing::ElementsAre("config"));
}

// A file as another system may have left it: line endings CRLF, comments, a
// second section, odd spacing, keys in another letter case.
constexpr const char* kExisting =
    "; PawLodge settings\r\n"
    "[Drives]\r\n"
    "E=/media/usb\r\n"
    "\r\n"
    "[pawlodge]\r\n"
    "  Picdets = 7 $ 12  \r\n"
    "RemStatus=\r\n"
    "# kept as it is\r\n"
    "LastBkDate=1078228800\r\n"
    "\r\n"
    "[Other]\r\n"
    "CurrentDir=elsewhere\r\n";

TEST(SettingsTest, ReadsKeysAndSectionsInAnyLetterCase) {
    TestFolder folder;
    Put(folder / "MEWSTER.INI", kExisting);
    Settings settings(folder / "MEWSTER.INI");
    struct Case {
        const char* key;
        const char* section;
        const char* expected;
    };
    const Case cases[] = {
        {"PicDets", kSettingsSection, "7 $ 12"},  // blanks around the value dropped
        {"RemStatus", kSettingsSection, ""},      // present but empty: not the fallback
        {"LASTBKDATE", kSettingsSection, "1078228800"},
        {"CurrentDir", kSettingsSection, "fallback"},  // only in another section
        {"e", "DRIVES", "/media/usb"},
        {"; PawLodge settings", kSettingsSection, "fallback"},
        {"# kept as it is", kSettingsSection, "fallback"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(settings.Get(c.key, "fallback", c.section), c.expected) << c.key;
    }
}

TEST(SettingsTest, WritesChangeOnlyTheirOwnLine) {
    TestFolder folder;
    Put(folder / "MEWSTER.INI", kExisting);
    Settings settings(folder / "MEWSTER.INI");
    std::vector<std::pair<std::string, std::string>> told;
    settings.onWrite = [&](std::string_view key, std::string_view value) {
        // The views are copied into strings here, since a string_view does not own its bytes and
        // they may be gone after the call.
        told.emplace_back(key, value);
    };

    EXPECT_TRUE(settings.Set("PicDets", "8 $ 13"));
    EXPECT_TRUE(settings.Set("DefBkDir", "DuRirEzov"));  // new key, at the end of its section
    EXPECT_TRUE(settings.Set("F", "/media/other", "Drives"));
    EXPECT_TRUE(settings.Set("X", "1", "Printing"));  // new section at the end

    // The changed line keeps the file's spelling Picdets but loses its extra blanks. New keys go
    // before the blank line that closes their section, and added lines end in CRLF like the rest.
    EXPECT_EQ(Contents(settings.Path()),
              "; PawLodge settings\r\n"
              "[Drives]\r\n"
              "E=/media/usb\r\n"
              "F=/media/other\r\n"
              "\r\n"
              "[pawlodge]\r\n"
              "Picdets=8 $ 13\r\n"
              "RemStatus=\r\n"
              "# kept as it is\r\n"
              "LastBkDate=1078228800\r\n"
              "DefBkDir=DuRirEzov\r\n"
              "\r\n"
              "[Other]\r\n"
              "CurrentDir=elsewhere\r\n"
              "[Printing]\r\n"
              "X=1\r\n");
    // The hook gets the key as the caller spelled it, PicDets, not as the file has it.
    EXPECT_EQ(
        told,
        (std::vector<std::pair<std::string, std::string>>{
            {"PicDets", "8 $ 13"}, {"DefBkDir", "DuRirEzov"}, {"F", "/media/other"}, {"X", "1"}}));
}

TEST(SettingsTest, ValuesAreOneLineOfPlainText) {
    TestFolder folder;
    Put(folder / "MEWSTER.INI", "[PawLodge]\nClkTyp=C");  // no line end after the last line
    Settings settings(folder / "MEWSTER.INI");

    // Each line break becomes a blank; kept as they are, they would start a section [Evil] and a
    // second ClkTyp line.
    EXPECT_TRUE(settings.Set("CurrentDir", "/data/a=b\\c/\n[Evil]\nClkTyp=D"));
    EXPECT_EQ(settings.Get("CurrentDir"), "/data/a=b\\c/ [Evil] ClkTyp=D");
    EXPECT_EQ(settings.Get("ClkTyp"), "C");
    // The unended last line is closed first; otherwise the new key would run on as
    // "ClkTyp=CCurrentDir=".
    EXPECT_EQ(Contents(settings.Path()),
              "[PawLodge]\nClkTyp=C\nCurrentDir=/data/a=b\\c/ [Evil] ClkTyp=D\n");
}

TEST(SettingsTest, AFailedWriteReportsFailure) {
    TestFolder folder;
    Put(folder / "blocker", "a file where the folder should be");
    Settings settings(folder / "blocker/MEWSTER.INI");
    EXPECT_FALSE(settings.Set("ClkTyp", "D"));
    // A value that could not be written must not be answered from memory either.
    EXPECT_EQ(settings.Get("ClkTyp", "none"), "none");
}

// Sets or clears an environment variable for the life of the object.
class ScopedVariable {
  public:
    ScopedVariable(const char* name, const char* value) : name_(name) {
        // The old value is copied, because setenv may invalidate the pointer that getenv gave.
        if (const char* old = std::getenv(name)) {
            old_ = old;
        }
        value ? ::setenv(name, value, 1) : ::unsetenv(name);
    }
    ~ScopedVariable() { old_ ? ::setenv(name_, old_->c_str(), 1) : ::unsetenv(name_); }

  private:
    const char* name_;
    // Empty when the variable was unset, so the destructor clears it again instead of leaving an
    // empty value.
    std::optional<std::string> old_;
};

TEST(SettingsTest, DefaultPathFollowsTheEnvironment) {
    struct Case {
        const char* ini;
        const char* configHome;
        const char* expected;
    };
    // A non-empty PAWLODGE_INI wins, next comes an absolute XDG_CONFIG_HOME, and last .config
    // under HOME. An empty PAWLODGE_INI and a relative XDG_CONFIG_HOME are passed over.
    const Case cases[] = {
        {"/tmp/test.ini", "/cfg", "/tmp/test.ini"},
        {nullptr, "/cfg", "/cfg/pawlodge/MEWSTER.INI"},
        {"", "/cfg", "/cfg/pawlodge/MEWSTER.INI"},
        {nullptr, nullptr, "/home/desk/.config/pawlodge/MEWSTER.INI"},
        {nullptr, "relative", "/home/desk/.config/pawlodge/MEWSTER.INI"},
    };
    ScopedVariable home("HOME", "/home/desk");
    for (const Case& c : cases) {
        ScopedVariable ini("PAWLODGE_INI", c.ini);
        ScopedVariable configHome("XDG_CONFIG_HOME", c.configHome);
        EXPECT_EQ(DefaultSettingsPath(), c.expected);
    }
}

}  // namespace
}  // namespace pawlodge
