// The three numbers of a text date are those the text helpers give: the
// number before the first "/", the one before the next, and the rest.

#include <gtest/gtest.h>

#include "store/dates.h"
#include "store/text_helpers.h"

namespace pawlodge {
namespace {

TEST(SplitTextDateTest, TakesTheNumbersAsTheTextHelpersSplitThem) {
    for (const char* text : {"12/03/04", "1/2", "5", "", "/", "//", "///", "a/b/c/d", "12//04",
                             " 7 / 8 / 9", "31/12/99/extra", "/06/", "-3/+4/05x"}) {
        SCOPED_TRACE(text);
        const std::string rest = TextAfter(text, "/");
        const DateParts parts = SplitTextDate(text);
        EXPECT_EQ(parts.day, TextToInteger(TextBefore(text, "/")));
        EXPECT_EQ(parts.month, TextToInteger(TextBefore(rest, "/")));
        EXPECT_EQ(parts.year, TextToInteger(TextAfter(rest, "/")));
    }
}

}  // namespace
}  // namespace pawlodge
