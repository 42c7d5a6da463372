/*
 * Checks text dates in day/month/year form: their conversion to seconds and back, their
 * validation, stay lengths and weekday names. Date values stand for noon UTC, while names and text
 * dates are produced in local time, so the fixture pins the TZ variable for each test and restores
 * it afterwards. Validation passes values from one call to the next through a PendingDates, which
 * makes the order of arrival and departure checks matter.
 */
#include "store/dates.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

#include "store/text_helpers.h"

namespace pawlodge {
namespace {

// Runs a test in a chosen time zone (POSIX rules, so no zone files are needed).
class DatesTest : public ::testing::Test {
  protected:
    // GMT with summer time from the last Sunday in March to the last Sunday in October.
    static constexpr const char* kLondon = "GMT0BST,M3.5.0/1,M10.5.0";
    // Five hours behind UTC, four in summer, which puts local time on the other side of UTC from
    // London's summer time.
    static constexpr const char* kNewYork = "EST5EDT,M3.2.0,M11.1.0";

    void SetUp() override {
        if (const char* tz = std::getenv("TZ")) {
            // Copied into a string at once, because the pointer from getenv may not outlive the
            // setenv in UseZone.
            oldZone_ = tz;
        }
        UseZone(kLondon);
    }
    void TearDown() override {
        oldZone_ ? ::setenv("TZ", oldZone_->c_str(), 1) : ::unsetenv("TZ");
        ::tzset();
    }
    static void UseZone(const char* zone) {
        ::setenv("TZ", zone, 1);
        ::tzset();
    }

  private:
    // Empty when TZ was not set at all, in which case TearDown removes the variable instead of
    // setting it to empty text.
    std::optional<std::string> oldZone_;
};

// The code of one date checked on its own in 2004, and of a stay.
std::string CodeOf(const char* text, int currentYear = 2004) {
    // ValidateDate takes the text by reference and may rewrite it, so it gets a copy.
    std::string date = text;
    PendingDates pending;
    return std::to_string(ValidateDate(date, false, DateRole::Other, currentYear, pending));
}
std::string StayCode(const char* arrival, const char* departure) {
    std::string in = arrival, out = departure;
    PendingDates pending;
    // Must run first: it stores the arrival in `pending`, against which the departure is then
    // checked. Its own code is dropped.
    ValidateDate(in, false, DateRole::Arrival, 2004, pending);
    return std::to_string(ValidateDate(out, false, DateRole::Departure, 2004, pending));
}

TEST_F(DatesTest, DocumentedExamples) {
    struct Example {
        const char* what;
        std::string actual;
        std::string expected;
    };
    // The stay limit counts the days between the dates: 10 May to 31 May is 21 and passes, 1 June
    // is 22 and gives code 7. StayDays counts both end days, so 30 December to 2 January is 4.
    const Example examples[] = {
        {"29/02/04 exists", CodeOf("29/02/04"), "0"},
        {"29/02/03 does not", CodeOf("29/02/03"), "2"},
        {"31/04/04 does not", CodeOf("31/04/04"), "2"},
        {"month 13", CodeOf("15/13/04"), "3"},
        {"day 0", CodeOf("00/05/04"), "4"},
        {"two years ahead", CodeOf("01/01/06"), "1"},
        {"next year", CodeOf("01/01/05"), "0"},
        {"a year of the 1900s", CodeOf("01/01/75"), "0"},
        {"22-day stay", StayCode("10/05/04", "01/06/04"), "7"},
        {"21-day stay", StayCode("10/05/04", "31/05/04"), "0"},
        {"month and year", NormaliseDate(2, "5/9"), "01/05/09"},
        {"month and year typed in full", NormaliseDate(2, "05/09"), "01/05/09"},
        {"day, month, year", NormaliseDate(3, "5/9/4"), "05/09/04"},
        {"after a missing two-character separator", TextAfter("abc", "::"), "bc"},
        {"before a missing two-character separator", TextBefore("abc", "::"), "abc"},
        {"weekday of the first day", std::string(DayName(true, "01/01/70")), "Thursday"},
        {"first day's value", std::to_string(DateValueOf("01/01/70")), "43200"},
        {"1 March 2004 at noon UTC", std::to_string(DateValueOf("01/03/04")), "1078142400"},
        {"stay over the new year", std::to_string(StayDays("30/12/03", "02/01/04")), "4"},
    };
    for (const Example& e : examples) {
        EXPECT_EQ(e.actual, e.expected) << e.what;
    }
}

TEST_F(DatesTest, DateValueIsNoonUtcOfEveryDayFrom1970To2037) {
    // Runs from noon on 1 January 1970 to noon on 31 December 2037; the bound is midnight UTC at
    // the start of 2038.
    for (std::time_t noon = 43200; noon < 2145916800; noon += kSecondsPerDay) {
        std::tm utc{};
        ::gmtime_r(&noon, &utc);
        char text[48];
        // tm_mon counts from 0 and tm_year from 1900, so March 2004 arrives as 2 and 104 and is
        // written "03" and "04".
        std::snprintf(text, sizeof text, "%02d/%02d/%02d", utc.tm_mday, utc.tm_mon + 1,
                      utc.tm_year % 100);
        ASSERT_EQ(DateValueOf(text), noon) << text;
    }
}

TEST_F(DatesTest, OddTextDatesFollowTheArithmetic) {
    EXPECT_EQ(DateValueOf("5/3/4"), DateValueOf("05/03/04"));
    EXPECT_EQ(DateValueOf(" 5x/ 3/04"), DateValueOf("05/03/04"));  // numbers as atoi reads them
    EXPECT_EQ(DateValueOf("01/13/04"), DateValueOf("01/01/05"));   // month 13: a whole year
    // Year 69 is taken as 1969, giving a negative value, while 45 below is taken as 2045.
    EXPECT_EQ(DateValueOf("01/01/69"), 43200 - 365 * kSecondsPerDay);
    EXPECT_EQ(DateValueOf("01/01/45"), INT32_MAX);  // beyond 2038: the largest value
    EXPECT_EQ(DateValueOf("1/1/99999999"), INT32_MAX);
    // Both end days count, so arriving and leaving on the same day is 1; a departure before the
    // arrival gives 0 rather than a negative number.
    EXPECT_EQ(StayDays("5/3/4", "05/03/04"), 1);
    EXPECT_EQ(StayDays("06/03/04", "05/03/04"), 0);
}

TEST_F(DatesTest, ValidateDateRecordsPendingValuesAndNormalises) {
    PendingDates pending;
    std::string arrival = "5/3/4";
    // The `true` asks for the text to be rewritten in padded form; the departure below passes
    // `false` and keeps "4/3/4" as typed.
    EXPECT_EQ(ValidateDate(arrival, true, DateRole::Arrival, 2004, pending), kDateValid);
    EXPECT_EQ(arrival, "05/03/04");
    EXPECT_EQ(pending.arrival, DateValueOf("05/03/04"));

    std::string departure = "4/3/4";
    EXPECT_EQ(ValidateDate(departure, false, DateRole::Departure, 2004, pending),
              kDateBeforeArrival);
    EXPECT_EQ(departure, "4/3/4");
    EXPECT_EQ(pending.departure, DateValueOf("04/03/04"));

    // A date of its own goes into the departure value and is not compared.
    std::string lastVac = "01/02/03";
    EXPECT_EQ(ValidateDate(lastVac, false, DateRole::Other, 2004, pending), kDateValid);
    EXPECT_EQ(pending.departure, DateValueOf("01/02/03"));
    EXPECT_EQ(pending.arrival, DateValueOf("05/03/04"));

    // A failing date still records its value.
    std::string bad = "31/02/04";
    EXPECT_EQ(ValidateDate(bad, false, DateRole::Arrival, 2004, pending), kDatePastMonthEnd);
    EXPECT_EQ(pending.arrival, DateValueOf("31/02/04"));
}

TEST_F(DatesTest, YearChecks) {
    // With 2026 as the current year, 27 is the last year accepted ahead and 70 the earliest of the
    // 1900s; 28 and 69 fall just outside.
    EXPECT_EQ(CodeOf("01/01/27", 2026), "0");
    EXPECT_EQ(CodeOf("01/01/28", 2026), "1");
    EXPECT_EQ(CodeOf("01/01/69", 2026), "1");
    EXPECT_EQ(CodeOf("01/01/70", 2026), "0");
    EXPECT_EQ(CodeOf("29/02/00", 2026), "0");  // 00 is a leap year
    // A year in four figures is not a two-digit year, whatever it says.
    EXPECT_EQ(CodeOf("01/01/2004", 2026), "1");
    EXPECT_EQ(CodeOf("01/01/100", 2026), "1");
}

TEST_F(DatesTest, LocalTimeNamesTheSameDayEitherSideOfUtc) {
    for (const char* zone : {kLondon, kNewYork}) {
        UseZone(zone);
        SCOPED_TRACE(zone);
        // Noon UTC is 07:00 in New York and noon in London, the same day in both. A value at
        // midnight UTC would be the evening before in New York.
        EXPECT_EQ(DayName(true, "01/01/70"), "Thursday");
        EXPECT_EQ(DayName(false, "01/01/70"), "Thur");
        EXPECT_EQ(DayName(false, "05/06/04"), "Sat");
        EXPECT_EQ(TextDateOf(DateValueOf("29/02/04")), "29/02/04");
        EXPECT_EQ(TextDateOf(DateValueOf("01/07/99")), "01/07/99");
    }
}

TEST_F(DatesTest, CalendarYearAndNameTables) {
    const FixedClock clock(DateValueOf("31/12/04"));
    EXPECT_EQ(CalendarYear(clock.Now()), 2004);
    // A plain difference of calendar years, 2004 - 1998, with no regard to the day or month.
    EXPECT_EQ(YearsSince(clock, 1998), 6);
    EXPECT_EQ(kMonthNames[0], "January");
    EXPECT_EQ(kMonthNames[11], "December");
    EXPECT_EQ(kDayNames[0], "Sunday");
    EXPECT_EQ(MonthLength(2, 4), 29);
    // 1900 is divisible by 100 but not by 400, so February has 28 days; 2000 is divisible by 400
    // and has 29. A month outside the year gives 0.
    EXPECT_EQ(MonthLength(2, 1900), 28);
    EXPECT_EQ(MonthLength(2, 2000), 29);
    EXPECT_EQ(MonthLength(13, 4), 0);
}

}  // namespace
}  // namespace pawlodge
