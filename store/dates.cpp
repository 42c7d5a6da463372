/*
 * Converts dates between "day/month/year" text, separate numbers and seconds since 1970, and
 * checks typed dates. Text is split first and then turned into seconds by calendar arithmetic,
 * with no time zone involved; the way back goes through the local time zone. Values made from text
 * lie at noon UTC, so a zone less than twelve hours away still shows the same day. ValidateDate
 * carries the arrival over to the departure check through the caller's PendingDates, so the
 * arrival has to be validated first.
 */
#include "store/dates.h"

#include <algorithm>
#include <ctime>
#include <limits>

#include "store/format_text.h"
#include "store/text_helpers.h"

namespace pawlodge {
namespace {

// Leap years from year 1 to `year` (for year >= 0).
std::int64_t LeapYearsUpTo(std::int64_t year) {
    // A difference of two results counts the leap years between them: 484 up to 1999 less 477 up
    // to 1969 leaves 7.
    return year / 4 - year / 100 + year / 400;
}

bool IsLeap(std::int64_t year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

// The widths are minimums: 4 becomes "04", but a year of 2004 keeps all four figures.
std::string Formatted(int day, int month, int year) {
    return FormatText("%02d/%02d/%02d", day, month, year);
}

// Fills the caller's `local` instead of the shared buffer of plain localtime; false when the time
// cannot be converted.
bool LocalTime(std::int64_t time, std::tm& local) {
    const auto t = static_cast<std::time_t>(time);
    return ::localtime_r(&t, &local) != nullptr;
}

}  // namespace

bool IsLeapYear(int year) {
    return IsLeap(year);
}

// A month outside 1..12 gives 0, which also keeps the table index in range.
int MonthLength(int month, int year) {
    if (month < 1 || month > 12) {
        return 0;
    }
    return month == 2 && IsLeapYear(year) ? 29 : kMonthLengths[static_cast<std::size_t>(month - 1)];
}

// A part without a slash serves as both its own before and after, so "5/3" gives day 5, month 3
// and year 3.
DateParts SplitTextDate(std::string_view text) {
    // TextBefore and TextAfter of "/", without making texts: the usage scans
    // read two dates of every account of every client.
    const auto before = [](std::string_view t) { return t.substr(0, t.find('/')); };
    const auto after = [](std::string_view t) {
        const std::size_t slash = t.find('/');
        return slash == std::string_view::npos ? t : t.substr(slash + 1);
    };
    DateParts parts;
    parts.day = TextToInteger(before(text));
    const std::string_view rest = after(text);
    parts.month = TextToInteger(before(rest));
    parts.year = TextToInteger(after(rest));
    return parts;
}

DateValue DateValueOf(std::string_view text) {
    const DateParts parts = SplitTextDate(text);
    std::int64_t y = parts.year;  // years since 1900
    // Two-digit years below 50 belong to the 2000s: 4 becomes 104, hence 2004, while 50 stays
    // 1950.
    if (y < 50) {
        y += 100;
    }
    const std::int64_t fullYear = 1900 + y;
    std::int64_t leapDays = 0;
    if (fullYear - 1 >= 1970) {
        leapDays = LeapYearsUpTo(fullYear - 1) - LeapYearsUpTo(1969);
    }
    std::int64_t monthDays = 0;
    // The cap at 13 keeps the table index within twelve months however large the typed month is; a
    // month below 2 adds nothing.
    for (int month = 1; month < std::min(parts.month, 13); ++month) {
        monthDays += month == 2 && IsLeap(fullYear) ? 29 : kMonthLengths[month - 1];
    }
    // For 01/03/04: 365 * 34 + 8 leap days + 60 + 1 = 12479. The day counts from 1, so taking off
    // half a day gives noon of that date.
    const std::int64_t days = 365 * (y - 70) + leapDays + monthDays + parts.day;
    const std::int64_t value = days * kSecondsPerDay - kSecondsPerDay / 2;
    // The sum is made in 64 bits and held to the limits of DateValue, so a far-off year cannot
    // wrap round.
    return static_cast<DateValue>(std::clamp<std::int64_t>(
        value, std::numeric_limits<DateValue>::min(), std::numeric_limits<DateValue>::max()));
}

// With fewer than three parts the text is read as month/year and set to the first: "3/4" gives
// "01/03/04". Nothing is validated: "31/2/4" becomes "31/02/04".
std::string NormaliseDate(int parts, std::string_view text) {
    if (parts >= 3) {
        const DateParts date = SplitTextDate(text);
        return Formatted(date.day, date.month, date.year);
    }
    const int month = TextToInteger(TextBefore(text, "/"));
    const int year = TextToInteger(TextAfter(text, "/"));
    return Formatted(1, month, year);
}

std::string TextDateOf(std::int64_t time) {
    std::tm local{};
    if (!LocalTime(time, local)) {
        return Formatted(0, 0, 0);
    }
    // tm_mon counts from 0 and tm_year from 1900, so 2004 arrives as 104 and is shown as "04".
    return Formatted(local.tm_mday, local.tm_mon + 1, local.tm_year % 100);
}

// Both end days count: the same date twice gives 1, and 01/03/04 to 03/03/04 gives 3.
int StayDays(std::string_view from, std::string_view to) {
    const std::int64_t seconds =
        std::int64_t{DateValueOf(NormaliseDate(3, to))} - DateValueOf(NormaliseDate(3, from));
    return static_cast<int>(seconds / kSecondsPerDay + 1);
}

std::string_view DayName(bool full, std::string_view textDate) {
    std::tm local{};
    if (!LocalTime(DateValueOf(textDate), local)) {
        return {};
    }
    // tm_wday is 0 for Sunday, so both name tables have to begin with Sunday.
    const auto weekday = static_cast<std::size_t>(local.tm_wday);
    return full ? kDayNames[weekday] : kShortDayNames[weekday];
}

int CalendarYear(std::int64_t time) {
    std::tm local{};
    return LocalTime(time, local) ? local.tm_year + 1900 : 1970;
}

// Compares calendar years only; the month and day play no part.
int YearsSince(const Clock& clock, int year) {
    return CalendarYear(clock.Now()) - year;
}

// `text` (when asked) and the pending date are updated before any check, so they change even when
// an error is returned.
int ValidateDate(std::string& text, bool normaliseInPlace, DateRole which, int currentYear,
                 PendingDates& pending) {
    const DateParts date = SplitTextDate(text);
    const std::string normalised = Formatted(date.day, date.month, date.year);
    if (normaliseInPlace) {
        text = normalised;
    }
    (which == DateRole::Arrival ? pending.arrival : pending.departure) = DateValueOf(normalised);

    // With a current year of 2024 this is 24, and the years 0..25 and 70..99 are accepted.
    const int current = currentYear - 2000;
    // A year of more than two figures (e.g. 2004) cannot be read as a two-digit
    // year and would land centuries away; a negative one ("-4") would be taken
    // for a year of the 1990s.
    if ((date.year > current + 1 && date.year < 70) || date.year > 99 || date.year < 0) {
        return kDateYearWrong;
    }
    if (date.month > 12 || date.month < 1) {
        return kDateNoSuchMonth;
    }
    // The two-digit year is enough for the leap rule: 0 counts as leap, as 2000 does.
    if (date.day > MonthLength(date.month, date.year)) {
        return kDatePastMonthEnd;
    }
    if (date.day < 1 || date.month < 1) {
        return kDateBelowOne;
    }
    if (which == DateRole::Departure) {
        // Measured against the arrival left in `pending` by an earlier call; widening to 64 bits
        // keeps the difference from overflowing.
        const std::int64_t stay = std::int64_t{pending.departure} - pending.arrival;
        if (stay < 0) {
            return kDateBeforeArrival;
        }
        if (stay > kLongestStaySeconds) {
            return kDateStayTooLong;
        }
    }
    return kDateValid;
}

}  // namespace pawlodge
