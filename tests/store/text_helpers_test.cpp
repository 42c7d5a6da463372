/*
 * Checks helpers that search and split text, test it for letters or digits, turn it into numbers
 * and draw random values. The text cases are tables run through one loop, so a new case is one
 * more row. Bad numeric text gives 0 or the part read so far, with no error reported. The random
 * tests use a fixed clock, because a generator without a seed takes its first one from the time.
 */
#include "store/text_helpers.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>

namespace pawlodge {
namespace {

TEST(TextHelpersTest, FindBeforeAndAfter) {
    struct Case {
        const char* text;
        const char* separator;
        int position;
        const char* before;
        const char* after;
    };
    const Case cases[] = {
        {"07801 123456::work", "::", 12, "07801 123456", "work"},
        {"#R# Bites", "#R# ", 0, "", "Bites"},
        {"a/b/c", "/", 1, "a", "b/c"},
        {"abc/", "/", 3, "abc", ""},
        {"abc", "/", -1, "abc", "abc"},  // missing one-character separator: all of it
        {"abc", "::", -1, "abc", "bc"},  // missing two-character separator: all but one
        {"a", "::", -1, "a", ""},        // ... and nothing of a text that short
        {"", "::", -1, "", ""},
        {"abc", "", -1, "abc", "abc"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FindText(c.text, c.separator), c.position) << c.text << " " << c.separator;
        EXPECT_EQ(TextBefore(c.text, c.separator), c.before) << c.text << " " << c.separator;
        // The rest starts at the position plus the separator's length, also when the position is
        // -1. For "abc" and "::" that is -1 + 2 = 1, which gives "bc"; with "/" it is 0, which
        // gives the whole text.
        EXPECT_EQ(TextAfter(c.text, c.separator), c.after) << c.text << " " << c.separator;
    }
}

TEST(TextHelpersTest, HasAlphanumeric) {
    EXPECT_FALSE(HasAlphanumeric(""));
    EXPECT_FALSE(HasAlphanumeric(" -'./\t"));
    EXPECT_FALSE(HasAlphanumeric("\xe9\xc9"));  // accented letters do not count
    EXPECT_TRUE(HasAlphanumeric("  x"));
    EXPECT_TRUE(HasAlphanumeric("-0-"));
    EXPECT_TRUE(HasAlphanumeric("Z"));
}

TEST(TextHelpersTest, IntegersAsTheCLibraryReadsThem) {
    struct Case {
        const char* text;
        int value;
    };
    const Case cases[] = {
        {"42", 42},
        {" \t\n42x", 42},
        {"05", 5},
        {"-7", -7},
        {"+3", 3},
        {"", 0},
        {"abc", 0},
        {"- 5", 0},
        {"12.9", 12},
        {"99999999999", INT_MAX},
        {"-99999999999", INT_MIN},
        {"2147483647", INT_MAX},
        {"-2147483648", INT_MIN},
    };
    for (const Case& c : cases) {
        // Values outside the int range stop at its nearest limit and do not wrap, and the two
        // limits themselves are read exactly.
        EXPECT_EQ(TextToInteger(c.text), c.value) << c.text;
    }
}

TEST(TextHelpersTest, DecimalsAsTheCLibraryReadsThem) {
    struct Case {
        const char* text;
        double value;
    };
    const Case cases[] = {
        {"12.50", 12.5}, {"  -3.25abc", -3.25}, {".5", 0.5},  {"5.", 5.0},
        {"+7", 7.0},     {"1e3", 1000.0},       {"1e", 1.0},  {"1e+", 1.0},
        {"2E-2", 0.02},  {"1,5", 1.0},          {"", 0.0},    {".", 0.0},
        {"-", 0.0},      {"abc", 0.0},          {"inf", 0.0}, {"nan", 0.0},
        {"0x10", 0.0},   {"1e-999", 0.0},
    };
    for (const Case& c : cases) {
        // An exponent without digits is ignored, so "1e+" reads as 1. The words "inf" and "nan"
        // and the hexadecimal form give 0, although strtod accepts them since C99.
        EXPECT_DOUBLE_EQ(TextToDecimal(c.text), c.value) << c.text;
    }
    EXPECT_EQ(TextToDecimal("1e999"), HUGE_VAL);
    EXPECT_EQ(TextToDecimal("-1e999"), -HUGE_VAL);
}

TEST(TextHelpersTest, RandomUpToSeedsFromTheClockThenFromEachResult) {
    const FixedClock clock(1078142400);
    Random random;
    const int first = RandomUpTo(random, clock, 9);
    const int second = RandomUpTo(random, clock, 25);

    Random expected(static_cast<std::uint32_t>(clock.Now()));
    const int drawn = expected.Next();
    // The limit is inclusive, so 9 means a remainder by 10. The second draw is seeded with the
    // whole number drawn first, not with the remainder that was returned.
    EXPECT_EQ(first, drawn % 10);
    EXPECT_EQ(second, Random(static_cast<std::uint32_t>(drawn)).Next() % 26);
}

TEST(TextHelpersTest, RandomUpToStaysInRangeAndKeepsAGivenSeed) {
    FixedClock clock(1);
    Random a(77), b(77);
    for (int i = 0; i < 200; ++i) {
        clock.Advance(1);  // a seeded generator never looks at the clock
        const int value = RandomUpTo(a, clock, 25);
        EXPECT_GE(value, 0);
        EXPECT_LE(value, 25);
        // Both generators start at 77 but see different clocks, so equal results show that the
        // time plays no part once a seed is given.
        EXPECT_EQ(value, RandomUpTo(b, FixedClock(0), 25));
    }
    EXPECT_EQ(RandomUpTo(a, clock, 0), 0);
    EXPECT_EQ(RandomUpTo(a, clock, -1), 0);
}

}  // namespace
}  // namespace pawlodge
