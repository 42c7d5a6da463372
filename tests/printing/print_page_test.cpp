/*
 * Checks the rules of the fixed 100-line print page. AppendPrintLine writes at lineCount and
 * raises it, while SetPrintLine writes at a given index and leaves the count alone. Clearing and
 * resetting empty different parts of the page, so the choice decides where the next appended line
 * lands.
 */
#include "printing/print_page.h"

#include <gtest/gtest.h>

#include <string>

namespace pawlodge {
namespace {

TEST(PrintPage, AppendWritesAtLineCountAndCounts) {
    PrintPage page;
    EXPECT_TRUE(AppendPrintLine(page, "3, 2, 0, 1, n, 000, A", "first"));
    EXPECT_TRUE(AppendPrintLine(page, "0b, 20, 150, 2, n, 000, C", ""));
    EXPECT_EQ(page.lineCount, 2);
    EXPECT_EQ(page.lines[0].layout, "3, 2, 0, 1, n, 000, A");
    EXPECT_EQ(page.lines[0].text, "first");
    EXPECT_EQ(page.lines[1].layout, "0b, 20, 150, 2, n, 000, C");
    EXPECT_EQ(page.lines[1].text, "");
}

TEST(PrintPage, LimitsCutTextsAndRefuseTheHundredAndFirstLine) {
    PrintPage page;
    const std::string longText(130, 'x');
    // The code is 21 characters plus 40 blanks, 61 in all, and is cut to 48; the text is cut from
    // 130 to 120.
    const std::string longCode = "3, 2, 0, 1, n, 000, A" + std::string(40, ' ');
    ASSERT_TRUE(AppendPrintLine(page, longCode, longText));
    EXPECT_EQ(page.lines[0].text, std::string(120, 'x'));
    EXPECT_EQ(page.lines[0].layout, longCode.substr(0, 48));

    for (int i = 1; i < kPrintPageLines; ++i) {
        ASSERT_TRUE(AppendPrintLine(page, "3, 2, 0, 1, n, 000, A", std::to_string(i)));
    }
    EXPECT_FALSE(AppendPrintLine(page, "3, 2, 0, 1, n, 000, A", "one too many"));
    EXPECT_EQ(page.lineCount, 100);
    EXPECT_EQ(page.lines[99].text, "99");

    page.lineCount = 250;  // set by hand past the buffer
    EXPECT_FALSE(AppendPrintLine(page, "3, 2, 0, 1, n, 000, A", "still refused"));
    EXPECT_EQ(PrintedLineCount(page), 100);
    page.lineCount = -4;
    EXPECT_EQ(PrintedLineCount(page), 0);
    // A negative count is taken as 0 before the line is written, so the count becomes 1 and not
    // -3.
    EXPECT_TRUE(AppendPrintLine(page, "3, 2, 0, 1, n, 000, A", "top"));
    EXPECT_EQ(page.lineCount, 1);
    EXPECT_EQ(page.lines[0].text, "top");
}

TEST(PrintPage, TextsEndAtAnEmbeddedNul) {
    PrintPage page;
    using namespace std::string_literals;
    // The s suffix keeps the characters after the NUL in the string. A plain literal would already
    // end there and the test would prove nothing.
    AppendPrintLine(page, "3, 2, 0, 1, n, 000, A\0junk"s, "Smith\0garbage"s);
    EXPECT_EQ(page.lines[0].text, "Smith");
    EXPECT_EQ(page.lines[0].layout, "3, 2, 0, 1, n, 000, A");
}

TEST(PrintPage, SetLineWritesInsideThePageOnly) {
    PrintPage page;
    EXPECT_TRUE(SetPrintLine(page, 99, "5, 0, 0, 3, n, 000, C", "last"));
    EXPECT_EQ(page.lines[99].text, "last");
    EXPECT_EQ(page.lineCount, 0);
    EXPECT_FALSE(SetPrintLine(page, 100, "5, 0, 0, 3, n, 000, C", "past"));
    EXPECT_FALSE(SetPrintLine(page, -1, "5, 0, 0, 3, n, 000, C", "before"));
}

TEST(PrintPage, ClearKeepsLineCountAndResetKeepsNoteLines) {
    PrintPage page;
    AppendPrintLine(page, "3, 2, 0, 1, n, 000, A", "a");
    AppendPrintLine(page, "3, 2, 0, 1, n, 000, A", "b");
    page.noteLines = {"note one", "note two", ""};

    // Clearing empties the note lines but keeps the count; resetting, further down, does the
    // reverse. A caller who wants to start again at the top needs the reset.
    ClearPrintPage(page);
    EXPECT_EQ(page.lineCount, 2);
    EXPECT_EQ(page.lines[0].text, "");
    EXPECT_EQ(page.lines[1].layout, "");
    EXPECT_EQ(page.noteLines[0], "");
    EXPECT_EQ(page.noteLines[1], "");

    AppendPrintLine(page, "3, 2, 0, 1, n, 000, A", "c");  // lands after the cleared lines
    EXPECT_EQ(page.lines[2].text, "c");

    page.noteLines[0] = "kept";
    ResetPrintPage(page);
    EXPECT_EQ(page.lineCount, 0);
    EXPECT_EQ(page.lines[2].text, "");
    EXPECT_EQ(page.noteLines[0], "kept");
}

}  // namespace
}  // namespace pawlodge
