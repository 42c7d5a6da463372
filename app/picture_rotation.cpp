#include "app/picture_rotation.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace pawlodge {

namespace {

// The number at the start of the text, read as the C library reads it
// (leading blanks skipped, stops at the first character that cannot continue it).
long LeadingNumber(std::string_view text) {
    const std::string copy(text);
    return std::strtol(copy.c_str(), nullptr, 10);
}

}  // namespace

PictureChoice ChoosePicture(std::string_view storedSetting, int dayOfMonth) {
    long picture = 0;
    long lastDay = 0;
    const std::size_t dollar = storedSetting.find('$');
    if (dollar != std::string_view::npos) {
        picture = LeadingNumber(storedSetting.substr(0, dollar));
        lastDay = LeadingNumber(storedSetting.substr(dollar + 1));
    } else {
        picture = LeadingNumber(storedSetting);
    }
    // A number outside the 21 pictures (a hand-edited settings file) starts
    // the round again instead of showing a picture that does not exist.
    if (picture < 0 || picture >= kPictureCount) {
        picture = 0;
    }

    PictureChoice choice;
    choice.picture = static_cast<int>(picture);
    // "More than 12 days" is written as today - 12 > lastDay so that no stored
    // number can overflow it.
    if (lastDay != dayOfMonth && (dayOfMonth % 3 == 0 || dayOfMonth - 12L > lastDay)) {
        choice.picture = picture + 1 >= kPictureCount ? 0 : static_cast<int>(picture) + 1;
        choice.changed = true;
        char text[32];
        std::snprintf(text, sizeof text, "%d $ %d", choice.picture, dayOfMonth);
        choice.stored = text;
    }
    return choice;
}

int RotatePictureAtStartUp(Settings& settings, const std::tm& today) {
    const PictureChoice choice = ChoosePicture(settings.Get(kPictureSettingReadKey), today.tm_mday);
    if (choice.changed) {
        settings.Set(kPictureSettingWriteKey, choice.stored);
    }
    return choice.picture;
}

}  // namespace pawlodge
