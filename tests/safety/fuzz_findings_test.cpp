// Faults the fuzz targets of tests/fuzz found, each with the input that
// showed it, so they stay mended in the ordinary build.

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "store/dates.h"
#include "tests/safety/safety_folder.h"
#include "ui/settings.h"

namespace pawlodge::testing {
namespace {

// fuzz_dates: "1\n/2\t\x1f\x9e/-4/\x02" passed the date checks as a valid date,
// stored as "01/02/-4" with the value of 1 February 1996.
TEST(FuzzFindings, ANegativeYearIsNotAValidDate) {
    for (const char* typed : {"1\n/2\t\x1f\x9e/-4/\x02", "01/02/-4", "15/06/-1", "1/1/-99"}) {
        std::string text = typed;
        PendingDates pending;
        EXPECT_EQ(ValidateDate(text, true, DateRole::Other, 2026, pending), kDateYearWrong)
            << typed;
    }
    std::string text = "01/02/00";
    PendingDates pending;
    EXPECT_EQ(ValidateDate(text, true, DateRole::Other, 2026, pending), kDateValid);
}

// fuzz_settings: the last line of "[pawlodge]\nRemStatus = 0p=1\r" (a file cut
// between CR and LF) read "0p=1\r"; once another key was set the line got its
// LF, and it read "0p=1": setting one key changed another.
TEST(FuzzFindings, ACarriageReturnEndingTheFileIsNotPartOfTheValue) {
    SafetyFolder folder;
    const std::string path = folder.File("MEWSTER.INI");
    std::ofstream(path, std::ios::binary) << "[pawlodge]\nRemStatus = 0p=1\r";
    Settings settings(path);
    EXPECT_EQ(settings.Get("RemStatus"), "0p=1");
    ASSERT_TRUE(settings.Set("Other", "value"));
    EXPECT_EQ(settings.Get("RemStatus"), "0p=1");
    EXPECT_EQ(settings.Get("Other"), "value");
}

}  // namespace
}  // namespace pawlodge::testing
