// The shell's small rules: folder entries, setting values, the print-dialog
// option's radios and the index format check.
#include <gtest/gtest.h>

#include <fstream>

#include "app/folder_entry.h"
#include "app/print_dialog_option.h"
#include "app/shell_messages.h"
#include "app/shell_settings.h"
#include "app/start_up.h"
#include "resources/dialogs_shell.h"
#include "tests/ui/disk_file_system_test_folder.h"
#include "ui/disk_file_system.h"

namespace pawlodge {
namespace {

// Checks the rules as plain functions: text or a number goes in, and a folder, flag, radio id or
// message comes out. Most tests compare a return value with a literal and touch no disk. The data
// set test alone works on a real temporary folder, because its answer depends on the files found
// there. Empty and odd inputs are listed beside the ordinary ones, since settings and typed
// entries can hold any text.
TEST(ShellFolderEntry, TypedFolderBecomesDataDirectory) {
    struct Case {
        const char* typed;
        const char* home;
        const char* expected;
    };
    const Case cases[] = {
        {"", "/home/desk", ""},
        {"  \t ", "/home/desk", ""},
        {"/data/cats", "/home/desk", "/data/cats/"},
        {"/data/cats/", "/home/desk", "/data/cats/"},
        {"  /data/cats  ", "/home/desk", "/data/cats/"},
        {"~", "/home/desk", "/home/desk/"},
        {"~/PawLodge/CatData", "/home/desk", "/home/desk/PawLodge/CatData/"},
        {"~/PawLodge/CatData", "/home/desk/", "/home/desk/PawLodge/CatData/"},
        {"~cats", "/home/desk", "/work/~cats/"},  // only "~" alone or "~/" is the home folder
        {"CatData", "/home/desk", "/work/CatData/"},
        {"~/x", "", "/work/~/x/"},  // no home folder known
    };
    // Blanks are trimmed before the other rules apply: "  /data/cats  " becomes "/data/cats" and
    // then gains its closing slash. An entry of blanks alone stays empty and does not turn into
    // "/work/".
    for (const Case& c : cases) {
        EXPECT_EQ(DataDirectoryFromEntry(c.typed, c.home, "/work"), c.expected) << c.typed;
    }
    // With no current folder to put in front, a relative entry stays relative and still gets the
    // slash.
    EXPECT_EQ(DataDirectoryFromEntry("cats", "/home/desk", ""), "cats/");
}

TEST(ShellFolderEntry, DataSetIsFoundByItsIndexInAnyLetterCase) {
    testing::TestFolder folder;
    DiskFileSystem files;
    EXPECT_FALSE(HoldsDataSet(files, folder.Path()));
    std::ofstream(folder / "FIDEX.CTL").close();  // even an empty index file counts
    EXPECT_TRUE(HoldsDataSet(files, folder.Path()));
    // A folder that does not exist answers false, just like one without an index.
    EXPECT_FALSE(HoldsDataSet(files, folder.Path() + "missing/"));
}

TEST(ShellSettings, ValuesReadAsTheKeysDescribe) {
    EXPECT_FALSE(IsDigitalClockSetting(""));
    EXPECT_FALSE(IsDigitalClockSetting("C"));
    EXPECT_TRUE(IsDigitalClockSetting("D"));
    // The letter is looked for anywhere in the value, but its case counts, so "xDx" is digital and
    // "d" is not.
    EXPECT_TRUE(IsDigitalClockSetting("xDx"));
    EXPECT_FALSE(IsDigitalClockSetting("d"));

    // An empty value leaves the indicator shown and, below, the reminders on, whereas the digital
    // clock is off without its letter.
    EXPECT_TRUE(IsIndicatorShownSetting(""));
    EXPECT_TRUE(IsIndicatorShownSetting("Y"));
    EXPECT_FALSE(IsIndicatorShownSetting("N"));
    EXPECT_FALSE(IsIndicatorShownSetting("No"));

    EXPECT_TRUE(AreRemindersOnSetting(""));
    EXPECT_TRUE(AreRemindersOnSetting("1"));
    EXPECT_FALSE(AreRemindersOnSetting("0"));
    // Text that is neither empty nor "1" turns the reminders off, so an unreadable value is not
    // treated like an absent one.
    EXPECT_FALSE(AreRemindersOnSetting("yes"));

    EXPECT_EQ(ClockTypeValue(true), "D");
    EXPECT_EQ(ClockTypeValue(false), "C");
    EXPECT_EQ(PictureNotesValue(true), "Y");
    EXPECT_EQ(PictureNotesValue(false), "N");
    EXPECT_EQ(ReminderValue(true), "1");
    EXPECT_EQ(ReminderValue(false), "0");
}

TEST(ShellPrintDialogOption, StoredOptionAndRadiosMatch) {
    EXPECT_EQ(RadioForPrintDialogOption(0), kPrintDialogNeverRadio);
    EXPECT_EQ(RadioForPrintDialogOption(1), kPrintDialogEveryTimeRadio);
    EXPECT_EQ(RadioForPrintDialogOption(2), kPrintDialogFirstOnlyRadio);
    // Numbers outside 0 to 2 fall back to the first-only radio, so a damaged setting still ticks
    // exactly one.
    EXPECT_EQ(RadioForPrintDialogOption(7), kPrintDialogFirstOnlyRadio);
    EXPECT_EQ(RadioForPrintDialogOption(-1), kPrintDialogFirstOnlyRadio);

    // The arguments are the states of the every-time and first-only radios. With neither set the
    // option is 0, and with both set the first argument wins and gives 1.
    EXPECT_EQ(PrintDialogOptionFor(true, false), 1);
    EXPECT_EQ(PrintDialogOptionFor(false, true), 2);
    EXPECT_EQ(PrintDialogOptionFor(false, false), 0);
    EXPECT_EQ(PrintDialogOptionFor(true, true), 1);
}

TEST(ShellStartUp, OnlyTheTwoKnownStampsAreCompatible) {
    EXPECT_TRUE(IsCompatibleFormatStamp(0));
    EXPECT_TRUE(IsCompatibleFormatStamp(260909));
    // The stamps are compared as exact values, not as a range: 130309 lies between the two
    // accepted ones and is refused.
    EXPECT_FALSE(IsCompatibleFormatStamp(130309));
    EXPECT_FALSE(IsCompatibleFormatStamp(-1));
}

TEST(ShellMessages, TextsCarryTheFolder) {
    EXPECT_EQ(MainFrameTitle("/data/cats/"), "PawLodge.exe - (Using Data in: /data/cats/)");
    EXPECT_EQ(MainFrameTitle(""), "PawLodge.exe - (Using Data in: )");
    EXPECT_EQ(ActiveDirectoryText("/d/"),
              "OK, '/d/' is now your active directory. Please restart the program");
    EXPECT_EQ(AlreadyRunningText("/d/"), "PawLodge is already running with the data in /d/.");
}

}  // namespace
}  // namespace pawlodge
