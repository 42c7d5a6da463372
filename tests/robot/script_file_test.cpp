// Script files, local time and the script's own text conventions.

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <fstream>

#include "tests/robot/fake_program.h"

namespace pawlodge::testing {
namespace {

// Sets TZ for one test and puts it back.
class LocalZone {
  public:
    // Keeps the old value before replacing it. Without tzset the C library might go on using the
    // zone it read earlier.
    explicit LocalZone(const char* zone) {
        // Copied into a string at once, because the pointer from getenv need not survive the
        // setenv below.
        if (const char* old = std::getenv("TZ")) {
            old_ = old;
        }
        ::setenv("TZ", zone, 1);
        ::tzset();
    }
    ~LocalZone() {
        if (old_) {
            ::setenv("TZ", old_->c_str(), 1);
        } else {
            ::unsetenv("TZ");
        }
        ::tzset();
    }

  private:
    // Empty when TZ was not set at all, so the destructor removes the variable in that case and
    // does not leave it as an empty string.
    std::optional<std::string> old_;
};

TEST(RobotScriptFileTest, TimesAreLocalWallClockTimes) {
    {
        // Each block has its own zone, and the destructor puts the old one back before the next
        // block begins.
        LocalZone london("Europe/London");
        // Noon in London's summer time is 11:00 UTC, so this and the UTC check below must give the
        // same number. In December the two clocks agree.
        EXPECT_EQ(ParseRobotTime("2026-07-01 12:00:00"), 1782903600);  // summer time
        EXPECT_EQ(ParseRobotTime("2026-12-18 10:00:00"), 1797588000);
    }
    {
        LocalZone utc("UTC");
        EXPECT_EQ(ParseRobotTime("2026-07-01 11:00:00"), 1782903600);
    }
    // In turn: a month of one digit, 29 February in a year that is not a leap year, a T for the
    // blank, no seconds, and nothing at all.
    for (const char* bad : {"2026-7-01 12:00:00", "2026-02-29 00:00:00", "2026-07-01T12:00:00",
                            "2026-07-01 12:00", ""}) {
        EXPECT_FALSE(ParseRobotTime(bad)) << bad;
    }
}

TEST(RobotScriptFileTest, AFileNamesItselfInFailuresAndItsFolderIsHere) {
    RobotFolder folder;
    const std::string path = folder.File("smoke.robot");
    // The temporary stream closes at the end of this statement, so the file is complete before it
    // is read. Its lines end in "\r\n", which the reader must accept.
    std::ofstream(path) << "# first line\r\nfile \"${HERE}/made.txt\" \"x\"\r\n"
                           "expect file \"made.txt\" exists\r\n";
    FakeProgram program;
    RobotOptions options = folder.Options();
    // Without this the folder from the options would be used and not the script's own.
    options.here.reset();
    std::ostringstream errors;
    options.errors = &errors;
    const RobotResult r = RunRobotScriptFile(path, options, Factory(program));
    EXPECT_EQ(r.exitStatus, 1);  // "made.txt" is not in the current folder
    EXPECT_TRUE(std::filesystem::exists(folder.File("made.txt")));
    EXPECT_EQ(errors.str(), path + ":3: expect file \"made.txt\" exists: the file is missing\n");

    // A script file that is not there gives status 2, like a syntax error.
    const RobotResult missing = RunRobotScriptFile(folder.File("none.robot"), options);
    EXPECT_EQ(missing.exitStatus, 2);
}

}  // namespace
}  // namespace pawlodge::testing
