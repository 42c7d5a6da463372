#pragma once
// Text dates "dd/mm/yy" and the DateValue the program compares, subtracts and
// stores: seconds since 1970-01-01 00:00 UTC at 12:00 noon UTC of the day, so
// local time anywhere within 12 hours of UTC names the same calendar day.
// Local time is the C library's (TZ honoured).

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "ui/clock.h"

namespace pawlodge {

using DateValue = std::int32_t;

inline constexpr std::int32_t kSecondsPerDay = 86400;
inline constexpr std::int32_t kLongestStaySeconds = 21 * kSecondsPerDay;

// Indexed by weekday, 0 = Sunday.
inline constexpr std::array<std::string_view, 7> kDayNames = {
    "Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
inline constexpr std::array<std::string_view, 7> kShortDayNames = {"Sun",  "Mon", "Tue", "Wed",
                                                                   "Thur", "Fri", "Sat"};
// Indexed by month, 0 = January.
inline constexpr std::array<std::string_view, 12> kMonthNames = {
    "January", "February", "March",     "April",   "May",      "June",
    "July",    "August",   "September", "October", "November", "December"};
inline constexpr std::array<int, 12> kMonthLengths = {31, 28, 31, 30, 31, 30,
                                                      31, 31, 30, 31, 30, 31};

// Gregorian: divisible by 4 and not by 100, or by 400. A two-digit year is
// tested as it stands (so 00 is a leap year, as 2000 was).
bool IsLeapYear(int year);

// Days in `month` (1..12) of `year`; 0 for a month outside 1..12.
int MonthLength(int month, int year);

// The three numbers of "d/m/y", each read as the C library reads an integer
// ("05" is 5, "" is 0). The year is the number as typed.
struct DateParts {
    int day = 0;
    int month = 0;
    int year = 0;
};
DateParts SplitTextDate(std::string_view text);

// The DateValue of a text date. Two-digit years below 50 are 20yy, from 50 on
// 19yy. Years before 1970 count 365 days each; months above 12 count as a whole
// year. Values beyond the range of DateValue give its nearest end.
DateValue DateValueOf(std::string_view text);

// "%02d/%02d/%02d" of day, month and year. With parts = 3 the text is d/m/y;
// with fewer it is m/y and the day is 1.
std::string NormaliseDate(int parts, std::string_view text);

// The text date "dd/mm/yy" of a DateValue (or any calendar time) in local time.
std::string TextDateOf(std::int64_t time);

// Days of a stay counting both ends; 30/12/03 to 02/01/04 is 4.
int StayDays(std::string_view from, std::string_view to);

// The weekday name of a text date in local time, full or abbreviated.
std::string_view DayName(bool full, std::string_view textDate);

// The calendar year of a time in local time, and the current year minus `year`
// (a cat's age from its year of birth).
int CalendarYear(std::int64_t time);
int YearsSince(const Clock& clock, int year);

// Which date ValidateDate checks: the start of a stay, its end (compared with
// the pending arrival), or a date on its own (a cat's last vaccination).
enum class DateRole { Arrival = 0, Departure = 1, Other = 2 };

// The values of the last arrival and departure dates checked, shared by the
// account and arrival dialogs: the arrival must be checked before the departure.
struct PendingDates {
    DateValue arrival = 0;
    DateValue departure = 0;
};

// Date-check codes (the dialogs show a message for each).
inline constexpr int kDateValid = 0;
inline constexpr int kDateYearWrong = 1;      // too far in the future, or not two figures
inline constexpr int kDatePastMonthEnd = 2;   // the month has no such day
inline constexpr int kDateNoSuchMonth = 3;    // month not 1..12
inline constexpr int kDateBelowOne = 4;       // day below 1
inline constexpr int kDateBeforeArrival = 6;  // departure before arrival
inline constexpr int kDateStayTooLong = 7;    // more than three weeks after the arrival

// Checks a text date and records its value in `pending` (as the arrival for
// DateRole::Arrival, otherwise as the departure). With normaliseInPlace the
// text becomes "%02d/%02d/%02d". `currentYear` is the calendar year, e.g. 2004.
int ValidateDate(std::string& text, bool normaliseInPlace, DateRole which, int currentYear,
                 PendingDates& pending);

}  // namespace pawlodge
