#include "app/picture_rotation.h"

#include <string>

#include "store/format_text.h"
#include "store/text_helpers.h"

namespace pawlodge {

PictureChoice ChoosePicture(std::string_view storedSetting, int dayOfMonth) {
    // Each number is read as the C library reads it (leading blanks skipped,
    // up to the first character that cannot continue it).
    int picture = 0;
    int lastDay = 0;
    const std::size_t dollar = storedSetting.find('$');
    if (dollar != std::string_view::npos) {
        picture = TextToInteger(storedSetting.substr(0, dollar));
        lastDay = TextToInteger(storedSetting.substr(dollar + 1));
    } else {
        picture = TextToInteger(storedSetting);
    }
    // A number outside the 21 pictures (a hand-edited settings file) starts
    // the round again instead of showing a picture that does not exist.
    if (picture < 0 || picture >= kPictureCount) {
        picture = 0;
    }

    PictureChoice choice;
    choice.picture = picture;
    // "More than 12 days" is written as today - 12 > lastDay so that no stored
    // number can overflow it.
    if (lastDay != dayOfMonth && (dayOfMonth % 3 == 0 || dayOfMonth - 12 > lastDay)) {
        choice.picture = picture + 1 >= kPictureCount ? 0 : picture + 1;
        choice.changed = true;
        choice.stored = FormatText("%d $ %d", choice.picture, dayOfMonth);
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
