#include "app/picture_rotation.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/ui/disk_file_system_test_folder.h"
#include "ui/settings.h"

namespace pawlodge {
namespace {

TEST(PictureRotation, MovesOnEveryThirdDayOrAfterTwelveDays) {
    struct Case {
        const char* stored;
        int today;
        int picture;
        const char* written;  // nullptr: the setting is left alone
    };
    const Case cases[] = {
        {"5 $ 4", 6, 6, "6 $ 6"},     // the 6th is divisible by 3
        {"6 $ 6", 6, 6, nullptr},     // started again on the same day
        {"5 $ 4", 5, 5, nullptr},     // neither rule
        {"20 $ 1", 15, 0, "0 $ 15"},  // wraps from 20 to 0
        {"3 $ 1", 14, 4, "4 $ 14"},   // more than 12 days on
        {"3 $ 1", 13, 3, nullptr},    // exactly 12 days on, not divisible by 3
        {"", 7, 0, nullptr},          // no key: picture 0, day 0, 7 is not more than 12 days on
        {"", 13, 1, "1 $ 13"},        // no key: day 0, 13 is more than 12 days on
        {"", 3, 1, "1 $ 3"},         {"7 $ 30", 2, 7, nullptr},  // a new month: 2 is neither
        {"7 $ 30", 3, 8, "8 $ 3"},
    };
    for (const Case& c : cases) {
        const PictureChoice choice = ChoosePicture(c.stored, c.today);
        EXPECT_EQ(choice.picture, c.picture) << c.stored << " on the " << c.today;
        EXPECT_EQ(choice.changed, c.written != nullptr) << c.stored << " on the " << c.today;
        if (c.written != nullptr) {
            EXPECT_EQ(choice.stored, c.written);
        }
    }
}

TEST(PictureRotation, DamagedSettingNeverChoosesAPictureThatDoesNotExist) {
    struct Case {
        const char* stored;
        int today;
        int picture;
    };
    const Case cases[] = {
        {"25 $ 4", 5, 0},
        {"-3 $ 4", 5, 0},
        {"abc", 5, 0},
        {"25 $ 4", 6, 1},
        {"99999999999999 $ 99999999999999", 3, 1},
        {"  9 $  2", 4, 9},
        {"9", 4, 9},
    };
    for (const Case& c : cases) {
        const PictureChoice choice = ChoosePicture(c.stored, c.today);
        EXPECT_EQ(choice.picture, c.picture) << c.stored;
        EXPECT_GE(choice.picture, 0);
        EXPECT_LT(choice.picture, kPictureCount);
    }
}

TEST(PictureRotation, StartUpWritesTheNewChoiceOnlyWhenItChanges) {
    testing::TestFolder folder;
    Settings settings(folder / "MEWSTER.INI");
    ASSERT_TRUE(settings.Set("Picdets", "5 $ 4"));
    int writes = 0;
    settings.onWrite = [&](std::string_view key, std::string_view) {
        EXPECT_EQ(key, "PicDets");
        ++writes;
    };

    std::tm day{};
    day.tm_mday = 6;
    EXPECT_EQ(RotatePictureAtStartUp(settings, day), 6);
    EXPECT_EQ(settings.Get("Picdets"), "6 $ 6");
    EXPECT_EQ(writes, 1);

    EXPECT_EQ(RotatePictureAtStartUp(settings, day), 6);
    EXPECT_EQ(writes, 1);
}

TEST(PictureNotes, OnlyPicturesNineAndTenHaveAStory) {
    for (int picture = -1; picture <= kPictureCount; ++picture) {
        EXPECT_EQ(PictureHasNote(picture), picture == 9 || picture == 10) << picture;
    }
    EXPECT_EQ(PictureNoteDialogId(9), 72);
    EXPECT_EQ(PictureNoteDialogId(10), 73);
    EXPECT_EQ(PictureNoteDialogId(11), 0);
}

}  // namespace
}  // namespace pawlodge
