#include "clients/client_text.h"

#include <ctime>

namespace pawlodge {

CalendarDay CalendarDayOf(std::int64_t time) {
    const auto seconds = static_cast<std::time_t>(time);
    std::tm local{};
    if (localtime_r(&seconds, &local) == nullptr) {
        return CalendarDay{1, 1, 1970, 4};
    }
    return CalendarDay{local.tm_mday, local.tm_mon + 1, local.tm_year + 1900, local.tm_wday};
}

std::optional<int> CatAge(int thisYear, std::int32_t catBirthYear) {
    if (catBirthYear <= 0 || catBirthYear > thisYear) {
        return std::nullopt;
    }
    return thisYear - catBirthYear;
}

}  // namespace pawlodge
