// The age of a cat on every printed page: a year of birth that is unknown (0)
// or cannot be right (below 0, as a damaged record may hold, or a year still
// to come) prints "?" in place of the age, never a number such as 2027.
#include <cstdint>

#include "tests/sheets/sheets_fixture.h"

namespace pawlodge::testing {
namespace {

class CatAgeTest : public SheetsTest {
  protected:
    // Six cats, each with its year of birth; the test runs in 2026.
    static ClientRecord Cole() {
        ClientRecord c = MakeClient("Cole", "Cy", "COLE0001");
        const std::int32_t years[] = {2019, 0, -1, 2027, INT32_MIN, 2026};
        const char* names[] = {"Known", "Never", "Minus", "Later", "Lowest", "Kitten"};
        for (int slot = 0; slot < kCatSlots; ++slot) {
            AddCat(
                c, slot,
                {names[slot], "Moggy", "Grey", years[slot], 1, 0, 0, DateValueOf("01/10/26"), ""});
        }
        return c;
    }

    // The texts of a job's lines with this layout code, in order.
    static std::vector<std::string> TextsWithCode(const RecordedPrintJob& job,
                                                  const std::string& code) {
        std::vector<std::string> texts;
        for (const PageLine& line : job.lines) {
            if (line.layoutCode == code) {
                texts.push_back(line.text);
            }
        }
        return texts;
    }
};

TEST_F(CatAgeTest, UnknownOrImpossibleYearsPrintAQuestionMark) {
    WriteDataSet({Cole()});
    const RobotResult r = Run("command 11859\n" + Pick("Cole") + R"robot(dialog 12
  press 101
print "Cat Details"
command 11857
)robot" + Pick("Cole") +
                              R"robot(dialog 6
  set 108 "21/12/26"
  set 110 "27/12/26"
  tick 143
  press 1
print "Arrival Sheet-1"
print "Arrival Sheet-2"
)robot");
    ASSERT_EQ(r.jobs.size(), 3u) << r.transcript;
    EXPECT_EQ(TextsWithCode(r.jobs[0], "3, 8, -1, 1, n, 000, A"),
              (std::vector<std::string>{"M/7", "M/?", "M/?", "M/?", "M/?", "M/0"}))
        << "details page";
    EXPECT_EQ(TextsWithCode(r.jobs[1], "4, 9, -1, 1, n, 000, A"),
              (std::vector<std::string>{"M/7", "M/?", "M/?", "M/?", "M/?", "M/0"}))
        << "admission register";
    const std::vector<std::string> returnLines =
        TextsWithCode(r.jobs[2], "3, 12, -1, 1, n, 000, A");
    ASSERT_EQ(returnLines.size(), 12u) << "both halves of the arrival and return sheet";
    const std::vector<std::string> half = {"(Grey M 7)", "(Grey M ?)", "(Grey M ?)",
                                           "(Grey M ?)", "(Grey M ?)", "(Grey M 0)"};
    EXPECT_EQ(std::vector<std::string>(returnLines.begin(), returnLines.begin() + 6), half);
    EXPECT_EQ(std::vector<std::string>(returnLines.begin() + 6, returnLines.end()), half);
}

}  // namespace
}  // namespace pawlodge::testing
