// Any text as a typed date, for any role and any current year: the date
// checks give one of their codes, and a date they pass is a real calendar
// day whose value reads back as the same text.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "store/dates.h"
#include "tests/fuzz/fuzz_check.h"

using pawlodge::fuzz::Require;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    ::setenv("TZ", "UTC", 1);  // the calendar day of a value is the same everywhere then
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) {
        return 0;
    }
    const auto role = static_cast<pawlodge::DateRole>(data[0] % 3);
    const bool normalise = (data[0] & 0x10) != 0;
    const int currentYear = 2000 + data[1] % 31;  // values stay within 32-bit time
    std::string text(reinterpret_cast<const char*>(data) + 2, size - 2);
    const std::string typed = text;

    pawlodge::PendingDates pending;
    pending.arrival = pawlodge::DateValueOf("01/01/" + std::to_string(currentYear % 100));
    const int check = pawlodge::ValidateDate(text, normalise, role, currentYear, pending);
    Require(check >= 0 && check <= 7 && check != 5, "an unknown date-check code");
    if (!normalise) {
        Require(text == typed, "the text changed without normalising");
    }
    if (check == pawlodge::kDateValid) {
        const pawlodge::DateParts parts = pawlodge::SplitTextDate(typed);
        Require(parts.month >= 1 && parts.month <= 12, "a valid date with no such month");
        Require(parts.day >= 1 && parts.day <= pawlodge::MonthLength(parts.month, parts.year),
                "a valid date with no such day");
        const std::string normalised = pawlodge::NormaliseDate(3, typed);
        Require(normalised.size() == 8, "a valid date does not normalise to dd/mm/yy");
        Require(pawlodge::TextDateOf(pawlodge::DateValueOf(normalised)) == normalised,
                "a valid date does not read back from its value");
    }

    // The other helpers take any text.
    pawlodge::NormaliseDate(1, typed);
    pawlodge::NormaliseDate(2, typed);
    pawlodge::StayDays(typed, typed);
    pawlodge::DayName(true, typed);
    pawlodge::DayName(false, typed);
    pawlodge::TextDateOf(pawlodge::DateValueOf(typed));
    return 0;
}
