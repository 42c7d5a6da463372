#pragma once
// Formatting helpers of the client views: the C library's format strings, as
// the program's texts are written, and the calendar parts of a DateValue.

#include <cstdint>
#include <cstdio>
#include <string>

namespace pawlodge {

// printf-style formatting into a std::string; text arguments as const char*.
template <typename... Args>
std::string FormatText(const char* format, Args... args) {
    const int size = std::snprintf(nullptr, 0, format, args...);
    if (size <= 0) {
        return {};
    }
    std::string text(static_cast<std::size_t>(size) + 1, '\0');
    std::snprintf(text.data(), text.size(), format, args...);
    text.resize(static_cast<std::size_t>(size));
    return text;
}

// The local calendar day of a time (a DateValue, or the clock's now).
struct CalendarDay {
    int day = 0;
    int month = 0;    // 1..12
    int year = 0;     // four digits
    int weekday = 0;  // 0 = Sunday
};
CalendarDay CalendarDayOf(std::int64_t time);

}  // namespace pawlodge
