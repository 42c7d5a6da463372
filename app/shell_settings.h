#pragma once
// The shell's keys of "MEWSTER.INI" and what their values mean.

#include <string>
#include <string_view>

namespace pawlodge {

inline constexpr const char* kProgDirKey = "ProgDir";
inline constexpr const char* kCurrentDirKey = "CurrentDir";
inline constexpr const char* kClockTypeKey = "ClkTyp";
inline constexpr const char* kPictureNotesKey = "musnotes";
inline constexpr const char* kReminderKey = "RemStatus";

// "ClkTyp": any value holding a "D" means the digital clock.
inline bool IsDigitalClockSetting(std::string_view value) {
    return value.find('D') != std::string_view::npos;
}
// "musnotes": shown unless the value holds an "N" (absent: shown).
inline bool IsIndicatorShownSetting(std::string_view value) {
    return value.find('N') == std::string_view::npos;
}
// "RemStatus": "1" on, any other non-empty value off (absent: on).
inline bool AreRemindersOnSetting(std::string_view value) {
    return value.empty() || value == "1";
}

inline std::string ClockTypeValue(bool digital) {
    return digital ? "D" : "C";
}
inline std::string PictureNotesValue(bool shown) {
    return shown ? "Y" : "N";
}
inline std::string ReminderValue(bool on) {
    return on ? "1" : "0";
}

}  // namespace pawlodge
