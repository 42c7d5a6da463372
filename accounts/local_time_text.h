#pragma once
// Calendar times as the tariff dialogs and the start-up alert show them, in
// local time (the C library's, TZ honoured).

#include <cstdint>
#include <string>

namespace pawlodge {

// "%d:%d - %d %s, %d": hour and minute unpadded, day, full month name, year.
std::string TimeAndDateText(std::int64_t time);

// "%d:%d on %d %s, %d", the same fields.
std::string TimeOnDateText(std::int64_t time);

// "%02d:%02d on %02d/%02d/%02d": hour, minute, day, month, two-digit year.
std::string ShortTimeOnDateText(std::int64_t time);

}  // namespace pawlodge
