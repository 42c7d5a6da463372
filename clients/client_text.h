#pragma once
// Formatting helpers of the client views and the pages that print a cat:
// FormatText (the C library's format strings, as the program's texts are
// written), the calendar parts of a DateValue, a cat's age and marks.

#include <cstdint>
#include <optional>
#include <string>

#include "store/format_text.h"

namespace pawlodge {

// The local calendar day of a time (a DateValue, or the clock's now), and
// the time of day.
struct CalendarDay {
    int day = 0;
    int month = 0;    // 1..12
    int year = 0;     // four digits
    int weekday = 0;  // 0 = Sunday
    int hour = 0;
    int minute = 0;
};
CalendarDay CalendarDayOf(std::int64_t time);

// A cat's age in years: thisYear - catBirthYear. Nullopt when the year of
// birth is not known (0) or cannot be right (below 0, as a damaged record may
// hold, or after this year): the views and pages show "?" then, never an age
// such as 2027.
std::optional<int> CatAge(int thisYear, std::int32_t catBirthYear);

// "C+/I-": the chip mark (0 "C?", 1 "C-", 2 "C+") and the insurance mark
// (0 "I?", 1 "I-", 2 "I+") joined by a slash; other values read as 0.
std::string ChipInsuranceMarks(std::int32_t catChipped, std::int32_t catInsured);

// "%d/%02d " of the month and two-digit year of the last vaccination, or
// "???" when there is none.
std::string LastVaccinationText(std::int32_t catLastVac);

}  // namespace pawlodge
