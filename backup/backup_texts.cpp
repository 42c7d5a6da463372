#include "backup/backup_texts.h"

#include <cctype>
#include <cstdlib>
#include <ctime>

#include "store/dates.h"

namespace pawlodge {

namespace {

std::tm LocalTime(std::int64_t time) {
    const auto t = static_cast<std::time_t>(time);
    std::tm parts{};
    localtime_r(&t, &parts);
    return parts;
}

}  // namespace

std::string_view OrdinalSuffix(int day) {
    switch (day % 10) {
        case 1:
            return "st";
        case 2:
            return "nd";
        case 3:
            return "rd";
        default:
            return "th";
    }
}

std::string BackupTimeText(std::int64_t time) {
    const std::tm t = LocalTime(time);
    return FormatText("%02d:%02d hrs", t.tm_hour, t.tm_min);
}

std::string BackupDateText(std::int64_t time) {
    const std::tm t = LocalTime(time);
    const std::string day(kDayNames[static_cast<std::size_t>(t.tm_wday) % kDayNames.size()]);
    const std::string month(kMonthNames[static_cast<std::size_t>(t.tm_mon) % kMonthNames.size()]);
    const std::string suffix(OrdinalSuffix(t.tm_mday));
    return FormatText("on %s %d%s %s %d", day.c_str(), t.tm_mday, suffix.c_str(), month.c_str(),
                      t.tm_year + 1900);
}

std::int64_t LastBackupTime(std::string_view setting) {
    const std::string text(setting);
    return std::strtoll(text.c_str(), nullptr, 10);
}

std::string UpperCase(std::string_view text) {
    std::string upper(text);
    for (char& c : upper) {
        c = UpperLetter(c);
    }
    return upper;
}

char UpperLetter(char letter) {
    return static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
}

}  // namespace pawlodge
