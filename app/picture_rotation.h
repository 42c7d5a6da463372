#pragma once
// Which of the 21 main-screen pictures is shown. The choice is kept in the
// settings as "%d $ %d": the picture number and the day of the month on which
// it last changed. At start-up the picture moves on to the next one on every
// third day of the month, or when it has not changed for more than 12 days.

#include <ctime>
#include <string>
#include <string_view>

#include "app/main_screen.h"
#include "help/picture_notes.h"
#include "ui/settings.h"

namespace pawlodge {

// The key is read as "Picdets" and written as "PicDets" (keys are case-insensitive).
inline constexpr const char* kPictureSettingReadKey = "Picdets";
inline constexpr const char* kPictureSettingWriteKey = "PicDets";

struct PictureChoice {
    int picture = 0;       // 0..20, the picture to show for this run
    bool changed = false;  // true when the setting is to be written
    std::string stored;    // the new setting text when changed, e.g. "6 $ 6"
};

// The start-up rotation from the stored setting text (empty when the key is
// absent) and today's day of the month (1..31).
PictureChoice ChoosePicture(std::string_view storedSetting, int dayOfMonth);

// Reads the setting, applies the rotation, writes the setting when the picture
// changed, and returns the picture to show.
int RotatePictureAtStartUp(Settings& settings, const std::tm& today);

}  // namespace pawlodge
