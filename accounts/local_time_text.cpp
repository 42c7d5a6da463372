/*
 * Turns a calendar time into display text in local time. Local does the conversion for all three
 * formats, and WithMonthName serves the two that spell out the month and differ just in their
 * format string.
 */
#include "accounts/local_time_text.h"

#include <cstdio>
#include <ctime>

#include "store/dates.h"

namespace pawlodge {

namespace {

std::tm Local(std::int64_t time) {
    const auto t = static_cast<std::time_t>(time);
    std::tm local{};
    // If the time cannot be converted, midnight on 1 January 1970 stands in. The day is set to 1
    // because a zeroed tm has day 0, and tm_year counts from 1900.
    if (::localtime_r(&t, &local) == nullptr) {
        local = std::tm{};
        local.tm_mday = 1;
        local.tm_year = 70;
    }
    return local;
}

std::string WithMonthName(const char* format, std::int64_t time) {
    const std::tm local = Local(time);
    char text[128];
    std::snprintf(text, sizeof text, format, local.tm_hour, local.tm_min, local.tm_mday,
                  std::string(kMonthNames[local.tm_mon]).c_str(), local.tm_year + 1900);
    return text;
}

}  // namespace

std::string TimeAndDateText(std::int64_t time) {
    return WithMonthName("%d:%d - %d %s, %d", time);
}

std::string TimeOnDateText(std::int64_t time) {
    return WithMonthName("%d:%d on %d %s, %d", time);
}

std::string ShortTimeOnDateText(std::int64_t time) {
    const std::tm local = Local(time);
    char text[64];
    // tm_mon counts from 0, hence the 1 added; a tm_year of 124, for 2024, prints as 24.
    std::snprintf(text, sizeof text, "%02d:%02d on %02d/%02d/%02d", local.tm_hour, local.tm_min,
                  local.tm_mday, local.tm_mon + 1, local.tm_year % 100);
    return text;
}

}  // namespace pawlodge
