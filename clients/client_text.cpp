/*
 * Turns stored times and number codes into the short texts and values shown for a cat.
 * LastVaccinationText gets its month and year through CalendarDayOf, which depends on the local
 * time zone; the other functions work from their arguments alone.
 */
#include "clients/client_text.h"

#include <ctime>

namespace pawlodge {

CalendarDay CalendarDayOf(std::int64_t time) {
    const auto seconds = static_cast<std::time_t>(time);
    std::tm local{};
    if (localtime_r(&seconds, &local) == nullptr) {
        return CalendarDay{1, 1, 1970, 4, 0, 0};
    }
    // The C library counts months from 0 and years from 1900, so 2 and 124 become March 2024.
    return CalendarDay{local.tm_mday, local.tm_mon + 1, local.tm_year + 1900,
                       local.tm_wday, local.tm_hour,    local.tm_min};
}

std::optional<int> CatAge(int thisYear, std::int32_t catBirthYear) {
    // A cat born this year passes and has age 0.
    if (catBirthYear <= 0 || catBirthYear > thisYear) {
        return std::nullopt;
    }
    return thisYear - catBirthYear;
}

std::string ChipInsuranceMarks(std::int32_t catChipped, std::int32_t catInsured) {
    const char* chip = catChipped == 2 ? "C+" : catChipped == 1 ? "C-" : "C?";
    const char* insurance = catInsured == 2 ? "I+" : catInsured == 1 ? "I-" : "I?";
    return std::string(chip) + "/" + insurance;
}

std::string LastVaccinationText(std::int32_t catLastVac) {
    if (catLastVac <= 0) {
        return "???";
    }
    const CalendarDay day = CalendarDayOf(catLastVac);
    return FormatText("%d/%02d ", day.month, day.year % 100);
}

}  // namespace pawlodge
