#include "ui/cp1252.h"

#include <gtest/gtest.h>

namespace pawlodge {
namespace {

TEST(Cp1252Test, EveryByteSurvivesATripThroughUtf8) {
    std::string all;
    for (int b = 0; b < 256; ++b) {
        all += static_cast<char>(b);
    }
    std::string back;
    EXPECT_TRUE(Utf8ToCp1252(Cp1252ToUtf8(all), back));
    EXPECT_EQ(back, all);
}

TEST(Cp1252Test, ConvertsTheCharactersOfTheCatteryTexts) {
    struct Case {
        const char* cp1252;
        const char* utf8;
    };
    const Case cases[] = {
        {"\x80 12.50", "\u20ac 12.50"},  // euro sign, the currency byte 0x80
        {"\xa3"
         "5",
         "\u00a3"
         "5"},                         // pound sign 0xA3
        {"O\x92Neil", "O\u2019Neil"},  // right single quote
        {"\x93Tiddles\x94", "\u201cTiddles\u201d"},
        {"Ren\xe9\x85", "Ren\u00e9\u2026"},      // Latin-1 letter and ellipsis
        {"\x9f\x8a\x81", "\u0178\u0160\u0081"},  // 0x81 is the control U+0081
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Cp1252ToUtf8(c.cp1252), c.utf8);
        std::string back;
        EXPECT_TRUE(Utf8ToCp1252(c.utf8, back)) << c.utf8;
        EXPECT_EQ(back, c.cp1252);
    }
}

TEST(Cp1252Test, CharactersItCannotHoldBecomeQuestionMarks) {
    struct Case {
        std::string utf8;
        const char* cp1252;
    };
    const Case cases[] = {
        {"\u4e09\u6bdb", "??"},               // outside the code page
        {"a\u0080b", "a?b"},                  // a C1 control the code page gives a letter to
        {"\xff\xfe", "??"},                   // not UTF-8
        {"\xc3", "?"},                        // cut short
        {"\xc0\xaf", "??"},                   // overlong "/"
        {"\xed\xa0\x80", "???"},              // a surrogate
        {"\xf0\x9f\x90\xb1 Puss", "? Puss"},  // four-byte character
    };
    for (const Case& c : cases) {
        std::string out;
        EXPECT_FALSE(Utf8ToCp1252(c.utf8, out)) << c.cp1252;
        EXPECT_EQ(out, c.cp1252);
    }
}

TEST(Cp1252Test, TellsWhichCodePointsItCanHold) {
    EXPECT_TRUE(CanHoldInCp1252(U'A'));
    EXPECT_TRUE(CanHoldInCp1252(U'\u00ff'));
    EXPECT_TRUE(CanHoldInCp1252(U'\u20ac'));
    EXPECT_TRUE(CanHoldInCp1252(U'\u008d'));
    EXPECT_FALSE(CanHoldInCp1252(U'\u0080'));
    EXPECT_FALSE(CanHoldInCp1252(U'\u0100'));
    EXPECT_FALSE(CanHoldInCp1252(U'\U0001F431'));
}

}  // namespace
}  // namespace pawlodge
