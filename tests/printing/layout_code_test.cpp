/*
 * Checks how a layout code, a comma-separated string such as "3b, 2, 0, 1, n, 000, C", is read
 * into a LayoutSpec, and how size, face and colour digits are looked up. It also checks
 * recolouring, which puts a colour of the name table into the sixth field and must give a code
 * that parses to the same values otherwise. The recolouring tests share a fixture with set random
 * and clock values.
 */
#include "printing/layout_code.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "ui/clock.h"
#include "ui/random.h"

namespace pawlodge {
namespace {

// One code and what each field must read as. The fourth field is a number in the code but a name
// here: 5 is expected as "Arial Black".
struct ParseCase {
    const char* code;
    int sizeIndex;
    bool bold;
    int column;
    int verticalShift;
    const char* faceName;
    bool underline;
    const char* colour;
    char justify;
};

TEST(ParseLayoutCode, ReadsEveryField) {
    const ParseCase cases[] = {
        {"3, 2, 0, 1, n, 000, A", 3, false, 2, 0, "Times New Roman", false, "000", 'A'},
        {"3b, 2, 0, 1, n, 000, C", 3, true, 2, 0, "Times New Roman", false, "000", 'C'},
        {"2, 14, 100, 5, n, 310, A", 2, false, 14, 100, "Arial Black", false, "310", 'A'},
        {"0b, 20, 150, 2, n, 000, C", 0, true, 20, 150, "CloisterBlack BT", false, "000", 'C'},
        {"4, 4, -1, 0, u, 900, A", 4, false, 4, -1, "Digital SF", true, "900", 'A'},
        {"5,30,-180,4,u,909,A", 5, false, 30, -180, "Arial Narrow", true, "909", 'A'},
        {"1, 0, 0, 3, n, 999, A", 1, false, 0, 0, "Arial", false, "999", 'A'},
        // A recoloured code has two blanks after most commas.
        {"0b,  8,  50,  2,  u, 009,  C", 0, true, 8, 50, "CloisterBlack BT", true, "009", 'C'},
        // Faces 6 and 7, and any index outside the table, use the default face.
        {"3, 2, 0, 6, n, 000, A", 3, false, 2, 0, "", false, "000", 'A'},
        {"3, 2, 0, 12, n, 000, A", 3, false, 2, 0, "", false, "000", 'A'},
        // Only the character right after the size digit makes the line bold.
        {"3 b, 2, 0, 1, n, 000, A", 3, false, 2, 0, "Times New Roman", false, "000", 'A'},
        // The justification letter is not part of the underline search.
        {"3, 2, 0, 1, n, 000, u", 3, false, 2, 0, "Times New Roman", false, "000", 'u'},
    };
    for (const ParseCase& c : cases) {
        SCOPED_TRACE(c.code);
        const LayoutSpec layout = ParseLayoutCode(c.code);
        EXPECT_EQ(layout.sizeIndex, c.sizeIndex);
        EXPECT_EQ(layout.bold, c.bold);
        EXPECT_EQ(layout.column, c.column);
        EXPECT_EQ(layout.verticalShift, c.verticalShift);
        EXPECT_EQ(layout.faceName, c.faceName);
        EXPECT_EQ(layout.underline, c.underline);
        EXPECT_EQ(layout.colour, c.colour);
        EXPECT_EQ(layout.justify, c.justify);
    }
}

// Missing fields read as zero and missing colours as "000", so a damaged code still gives a line
// that can be printed.
TEST(ParseLayoutCode, BrokenCodesReadAsDefaults) {
    const LayoutSpec empty = ParseLayoutCode("");
    EXPECT_EQ(empty.sizeIndex, 0);
    EXPECT_EQ(empty.colour, "000");
    EXPECT_EQ(empty.justify, '\0');

    // Without a comma the code is both its first and its last field, so the 4 is read as the size
    // and as the justification letter.
    const LayoutSpec noCommas = ParseLayoutCode("4");
    EXPECT_EQ(noCommas.sizeIndex, 4);
    EXPECT_EQ(noCommas.justify, '4');
    EXPECT_EQ(noCommas.column, 0);
    EXPECT_EQ(noCommas.colour, "000");

    // The justification comes from the last field wherever that is, here the third. The missing
    // face index reads as 0, which is "Digital SF".
    const LayoutSpec short_ = ParseLayoutCode("3, 7, C");
    EXPECT_EQ(short_.column, 7);
    EXPECT_EQ(short_.faceName, "Digital SF");
    EXPECT_EQ(short_.colour, "000");
    EXPECT_EQ(short_.justify, 'C');

    // Numbers too large for an int stop at its limits. The lower limit is written as -2147483647 -
    // 1 because 2147483648 does not fit an int. The one-digit colour 5 is filled up with zeros on
    // the left.
    const LayoutSpec huge = ParseLayoutCode("3,99999999999999,-99999999999,1,n,5,A");
    EXPECT_EQ(huge.column, 2147483647);
    EXPECT_EQ(huge.verticalShift, -2147483647 - 1);
    EXPECT_EQ(huge.colour, "005");
}

TEST(LayoutTables, SizesFacesAndColourDigits) {
    EXPECT_EQ(FontSizeDivisor(0), 2.0);
    EXPECT_EQ(FontSizeDivisor(3), 4.25);
    EXPECT_EQ(FontSizeDivisor(5), 7.0);
    // Sizes and faces treat a bad index differently: a size goes to the nearest end of its table,
    // a face gives the empty name.
    EXPECT_EQ(FontSizeDivisor(9), 7.0);  // held to the table
    EXPECT_EQ(FontSizeDivisor(-1), 2.0);
    EXPECT_EQ(FontFaceName(5), "Arial Black");
    EXPECT_EQ(FontFaceName(7), "");
    EXPECT_EQ(FontFaceName(-2), "");

    // Each digit is worth 28.3, cut to a whole number: 9 x 28.3 = 254.7 gives 254. The written
    // list and the formula are both checked.
    const int expected[10] = {0, 28, 56, 84, 113, 141, 169, 198, 226, 254};
    for (int d = 0; d < 10; ++d) {
        EXPECT_EQ(ColourChannelValue(static_cast<char>('0' + d)), expected[d]) << d;
        EXPECT_EQ(ColourChannelValue(static_cast<char>('0' + d)), static_cast<int>(d * 28.3)) << d;
    }
    EXPECT_EQ(ColourChannelValue(' '), 0);
    EXPECT_EQ(ColourChannelValue('A'), 0);
}

TEST(ReadLeadingInt, ReadsAsTheCLibraryDoes) {
    EXPECT_EQ(ReadLeadingInt(" 150"), 150);
    EXPECT_EQ(ReadLeadingInt("  -1"), -1);
    EXPECT_EQ(ReadLeadingInt("3b"), 3);
    EXPECT_EQ(ReadLeadingInt(" u"), 0);
    EXPECT_EQ(ReadLeadingInt(""), 0);
    // A sign counts only with a digit right after it, so the blank makes this 0.
    EXPECT_EQ(ReadLeadingInt("- 5"), 0);
    EXPECT_EQ(ReadLeadingInt("+12x"), 12);
}

class RecolourLayoutCodeTest : public ::testing::Test {
  protected:
    Random random{12345};
    FixedClock clock{1700000000};
};

TEST_F(RecolourLayoutCodeTest, ReplacesTheColourAndKeepsTheFieldsBlanks) {
    // Each old field keeps its own leading blank and the fields are joined with a comma and a
    // blank, so " 8" ends up after two blanks. The new colour brings no blank of its own and
    // stands after one.
    EXPECT_EQ(RecolourLayoutCode("0b, 8, 50, 2, u, 000, C", 0, random, clock),
              "0b,  8,  50,  2,  u, 009,  C");
    EXPECT_EQ(RecolourLayoutCode("0b, 8, 50, 2, u, 000, C", 5, random, clock),
              "0b,  8,  50,  2,  u, 909,  C");
    EXPECT_EQ(RecolourLayoutCode("0b,8,50,2,u,000,C", 1, random, clock), "0b, 8, 50, 2, u, 500, C");
    // A given index is not a random choice, so repeated calls must agree.
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(
            ParseLayoutCode(RecolourLayoutCode("3, 2, 0, 1, n, 900, A", 9, random, clock)).colour,
            "000");
    }
}

// The added blanks must not change what the parser reads; only the colour may differ, here 055 for
// index 6.
TEST_F(RecolourLayoutCodeTest, RecolouredCodeParsesLikeTheOriginal) {
    const LayoutSpec before = ParseLayoutCode("0b, 8, 50, 2, u, 000, C");
    const LayoutSpec after =
        ParseLayoutCode(RecolourLayoutCode("0b, 8, 50, 2, u, 000, C", 6, random, clock));
    EXPECT_EQ(after.sizeIndex, before.sizeIndex);
    EXPECT_EQ(after.bold, before.bold);
    EXPECT_EQ(after.column, before.column);
    EXPECT_EQ(after.verticalShift, before.verticalShift);
    EXPECT_EQ(after.faceName, before.faceName);
    EXPECT_EQ(after.underline, before.underline);
    EXPECT_EQ(after.justify, before.justify);
    EXPECT_EQ(after.colour, "055");
}

TEST_F(RecolourLayoutCodeTest, RandomIndexDrawsColoursOfTheTable) {
    std::set<std::string> seen;
    for (int i = 0; i < 60; ++i) {
        const std::string colour =
            ParseLayoutCode(
                RecolourLayoutCode("0b, 8, 50, 2, u, 000, C", kRandomNameColour, random, clock))
                .colour;
        bool inTable = false;
        for (std::string_view entry : NameColourTable) {
            inTable = inTable || entry == colour;
        }
        EXPECT_TRUE(inTable) << colour;
        seen.insert(colour);
    }
    // Three different colours in 60 draws is a low bar on purpose: it shows that the colour varies
    // without tying the test to one random sequence.
    EXPECT_GE(seen.size(), 3u);
}

TEST_F(RecolourLayoutCodeTest, IndexOutsideTheTableLeavesTheCode) {
    // The code comes back exactly as it was, with single blanks, so it is not taken apart and
    // joined again.
    EXPECT_EQ(RecolourLayoutCode("0b, 8, 50, 2, u, 000, C", 11, random, clock),
              "0b, 8, 50, 2, u, 000, C");
    EXPECT_EQ(RecolourLayoutCode("0b, 8, 50, 2, u, 000, C", -1, random, clock),
              "0b, 8, 50, 2, u, 000, C");
}

}  // namespace
}  // namespace pawlodge
