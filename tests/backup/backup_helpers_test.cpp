// The pure helpers of the backup: drive letters, folder comparisons, the
// floppy estimates and file order, the date suffix.

#include <gtest/gtest.h>

#include <filesystem>

#include "backup/backup_drives.h"
#include "backup/backup_texts.h"
#include "backup/data_set_files.h"
#include "tests/backup/backup_test_folder.h"

namespace pawlodge::testing {
namespace {

// Checks the decisions a backup takes before it copies or erases: where a drive letter leads,
// whether two folders coincide, whether a folder may be emptied, what to announce and which files
// go first. The folder checks exist in two forms, one tried on paths that need not exist and an
// OnDisk one tried on real folders with links. Most tests walk a table, and each failing row
// prints its input, so a new edge case only needs a new row.
TEST(BackupDrives, LettersMapToTheirFoldersWithDefaultsForCAndA) {
    BackupTestFolder folder;
    Settings settings(folder / "MEWSTER.INI");
    settings.Set("E", "/media/usb", "Drives");
    settings.Set("A", "/mnt/disc", "Drives");
    // The letter is matched without regard to case: 'e' finds the line for E.
    EXPECT_EQ(DriveFolder(settings, 'e', "/home/desk"), "/media/usb");
    EXPECT_EQ(DriveFolder(settings, 'A', "/home/desk"), "/mnt/disc");
    // C has no line in this file, so it falls back to the home folder. Without a home folder it
    // has no value, as with Q, which has no default at all.
    EXPECT_EQ(DriveFolder(settings, 'c', "/home/desk"), "/home/desk");
    EXPECT_EQ(DriveFolder(settings, 'c', ""), std::nullopt);
    EXPECT_EQ(DriveFolder(settings, 'Q', "/home/desk"), std::nullopt);

    // A second settings file without a Drives section shows the default for A, which the line in
    // the first file had overridden.
    Settings bare(folder / "OTHER.INI");
    EXPECT_EQ(DriveFolder(bare, 'a', "/home/desk"), "/media/floppy");
    EXPECT_EQ(DriveNotSetUpText('Q', "/x/MEWSTER.INI"),
              "Drive Q: is not set up. Add a line Q=<folder> under [Drives] in /x/MEWSTER.INI");
}

TEST(BackupDrives, FolderComparisons) {
    EXPECT_EQ(JoinFolder("/media/usb", "Cats"), "/media/usb/Cats");
    // A slash at the end of the folder and one at the start of the name still give a single slash
    // between them.
    EXPECT_EQ(JoinFolder("/media/usb/", "/Cats"), "/media/usb/Cats");

    struct Case {
        const char* a;
        const char* b;
        bool same;
    };
    // Paths are normalised before they are compared: "usb/../data", "./" and "//" all fold away. A
    // shared beginning is not enough, so "data2" differs from "data", and so does the parent
    // folder.
    for (const Case c :
         {Case{"/home/d/data", "/home/d/data/", true}, Case{"/home/d/DATA/", "/home/d/data/", true},
          Case{"/home/d/usb/../data", "/home/d/data/", true},
          Case{"/home/d/./data//", "/home/d/data/", true},
          Case{"/home/d/data2", "/home/d/data/", false}, Case{"/home/d", "/home/d/data/", false}}) {
        EXPECT_EQ(SameFolderIgnoringCase(c.a, c.b), c.same) << c.a << " " << c.b;
    }

    EXPECT_TRUE(IsSameOrAbove("/home/d", "/home/d/data/"));
    EXPECT_TRUE(IsSameOrAbove("/", "/home/d/data/"));
    EXPECT_TRUE(IsSameOrAbove("/home/d/data", "/home/d/data/"));
    // Whole path parts are compared, not characters: "/home/d/da" is a textual beginning of
    // "/home/d/data/" but is not above it.
    EXPECT_FALSE(IsSameOrAbove("/home/d/da", "/home/d/data/"));
    EXPECT_FALSE(IsSameOrAbove("/home/d/data/sub", "/home/d/data/"));
}

TEST(BackupDrives, OnlyAFolderOfItsOwnIsErasedAsAFloppy) {
    const char* home = "/home/desk";
    const char* data = "/home/desk/cattery/data/";
    struct Case {
        const char* folder;
        bool mayErase;
    };
    // Erasing empties the folder, so the home folder, the data folder and everything above either
    // of them are refused. "/media/.." is refused because it folds to "/". A relative or empty
    // path is refused too, while a folder below the data folder is allowed.
    for (const Case c : {Case{"/media/floppy", true}, Case{"/home/desk/floppy", true},
                         Case{"/home/desk/cattery/data/floppy", true}, Case{"/", false},
                         Case{"/media/..", false}, Case{"/home/desk/", false},
                         Case{"/home/desk/cattery", false}, Case{"/home/desk/cattery/data", false},
                         Case{"/home", false}, Case{"floppy", false}, Case{"", false}}) {
        EXPECT_EQ(MayEraseAsFloppy(c.folder, home, data), c.mayErase) << c.folder;
    }
}

TEST(BackupDrives, LinksAreFollowedToTheFolderTheyLeadTo) {
    BackupTestFolder folder;
    // Writing this file also creates home/cattery/data, which the links and checks below rely on.
    folder.Write("home/cattery/data/FIDEX.CTL", "index");
    std::filesystem::create_directories(folder / "media");
    // Through this link media/usb/data is the data folder itself, and through the next one
    // media/floppy is the home folder. Neither path shows that in its text.
    std::filesystem::create_directory_symlink(folder / "home/cattery", folder / "media/usb");
    std::filesystem::create_directory_symlink(folder / "home", folder / "media/floppy");
    const std::string data = folder / "home/cattery/data/";

    EXPECT_TRUE(IsSameFolderOnDisk(folder / "media/usb/data", data));
    EXPECT_FALSE(IsSameFolderOnDisk(folder / "media/usb/other", data));

    EXPECT_FALSE(MayEraseAsFloppyOnDisk(folder / "media/floppy", folder / "home", data));
    // An empty home folder does not switch the check off: media/usb leads to the cattery folder,
    // which is above the data and so is refused.
    EXPECT_FALSE(MayEraseAsFloppyOnDisk(folder / "media/usb", "", data));
    EXPECT_TRUE(MayEraseAsFloppyOnDisk(folder / "media/usb/data/floppy", "", data));
    // A path that does not exist yet leads to nothing that needs keeping, so it may be erased.
    EXPECT_TRUE(MayEraseAsFloppyOnDisk(folder / "media/none", folder / "home", data));
}

TEST(BackupEstimates, DiscsAndMinutes) {
    struct Discs {
        std::int64_t bytes;
        int discs;
    };
    // The count is the whole number of 1300000-byte discs plus one, so an exact multiple already
    // asks for the next disc: 1300000 bytes need 2, and no bytes at all still need 1.
    for (const Discs c : {Discs{0, 1}, Discs{1299999, 1}, Discs{1300000, 2}, Discs{2599999, 2},
                          Discs{2600000, 3}}) {
        EXPECT_EQ(FloppyDiscsNeeded(c.bytes), c.discs) << c.bytes;
    }
    struct Minutes {
        int files;
        int minutes;
    };
    // Part minutes are dropped: 26 files still give 0, 27 are the first to reach 1, and 100 give
    // 3.
    for (const Minutes c : {Minutes{0, 0}, Minutes{26, 0}, Minutes{27, 1}, Minutes{100, 3}}) {
        EXPECT_EQ(FloppyMinutesNeeded(c.files), c.minutes) << c.files;
    }
}

TEST(BackupFloppyFiles, CommonFilesFirstThenEachClientInIndexOrder) {
    ClientIndex index;
    // Entries are numbered from 1 and the count says how many are in use, so the third entry must
    // not appear in the result.
    index.count = 2;
    index.entries[1] = {"Brown", "BROWNJAN"};
    index.entries[2] = {"Smith", "SMITHANN"};
    index.entries[3] = {"Unused", "UNUSEDXX"};
    const std::vector<std::vector<std::string>> groups = FloppyFileGroups(index);
    // One group of common files plus two clients makes three. The test stops here on a mismatch,
    // because the lines below index into the groups.
    ASSERT_EQ(groups.size(), 3u);
    EXPECT_EQ(groups[0],
              (std::vector<std::string>{"NESTAB.DAT", "FIDEX.CTL", "NRATES.RTS", "EURORATE.XCH"}));
    // The names come from the index alone: no file is created here, so a group lists names whether
    // or not the files exist.
    EXPECT_EQ(groups[1], (std::vector<std::string>{"BROWNJAN.DAT", "BROWNJAN.ACR", "BROWNJAN.TXI",
                                                   "BROWNJAN.NTS"}));
    EXPECT_EQ(groups[2][0], "SMITHANN.DAT");
}

TEST(BackupTexts, SuffixByTheLastDigitOnly) {
    struct Case {
        int day;
        const char* suffix;
    };
    // The day is reduced to its last digit: 11 ends in 1 and gives "st", 13 ends in 3 and gives
    // "rd". Digits such as 0 and 4 give "th".
    for (const Case c : {Case{1, "st"}, Case{2, "nd"}, Case{3, "rd"}, Case{4, "th"}, Case{10, "th"},
                         Case{11, "st"}, Case{12, "nd"}, Case{13, "rd"}, Case{22, "nd"},
                         Case{30, "th"}, Case{31, "st"}}) {
        EXPECT_EQ(OrdinalSuffix(c.day), c.suffix) << c.day;
    }
    EXPECT_EQ(LastBackupTime("1772532000"), 1772532000);
    EXPECT_EQ(LastBackupTime(""), 0);
    // Reading stops at the first character that is not a digit, so "12abc" counts as 12, and an
    // empty setting counts as 0.
    EXPECT_EQ(LastBackupTime("12abc"), 12);
}

}  // namespace
}  // namespace pawlodge::testing
