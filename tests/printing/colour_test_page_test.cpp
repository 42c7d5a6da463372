/*
 * Checks that composing the colour test page over a used page gives 39 fresh rows, each set in the
 * colour its text names apart from row 7.
 */
#include "printing/colour_test_page.h"

#include <gtest/gtest.h>

#include <string>

#include "printing/layout_code.h"

namespace pawlodge {
namespace {

TEST(ColourTestPage, ThirtyNineRowsEachInItsColour) {
    PrintPage page;
    for (int i = 0; i < 60; ++i) {
        AppendPrintLine(page, "4, 4, 0, 1, n, 000, A", "left over");
    }
    page.noteLines[0] = "note";
    ComposeColourTestPage(page);

    ASSERT_EQ(page.lineCount, 39);
    EXPECT_EQ(page.lines[0].text, "This is 000");
    EXPECT_EQ(page.lines[0].layout, "3, 7, 0, 5, n, 000, A");
    EXPECT_EQ(page.lines[1].text, "This is 009 ");
    EXPECT_EQ(page.lines[1].layout, "3, 7, 0, 5, n, 009, A");
    // Row 7 reads 999 but is set in 777, which is why the loop below leaves it out.
    EXPECT_EQ(page.lines[7].text, "This is 999 ");
    EXPECT_EQ(page.lines[7].layout, "3, 7, 0, 5, n, 777, A");
    EXPECT_EQ(page.lines[30].text, "This is 901 ");
    EXPECT_EQ(page.lines[38].text, "This is 109 ");
    EXPECT_EQ(page.lines[38].layout, "3, 7, 0, 5, n, 109, A");
    EXPECT_EQ(page.lines[39].text, "");  // nothing of the earlier page is left
    EXPECT_EQ(page.lines[59].layout, "");

    for (int i = 1; i < 39; ++i) {
        const PrintLine& line = page.lines[static_cast<std::size_t>(i)];
        SCOPED_TRACE(line.text);
        EXPECT_EQ(line.text.size(), 12u);
        EXPECT_EQ(line.text.back(), ' ');
        const LayoutSpec layout = ParseLayoutCode(line.layout);
        EXPECT_EQ(layout.faceName, "Arial Black");
        EXPECT_EQ(layout.column, 7);
        if (i != 7) {
            // "This is " takes 8 characters, so the three digits start at index 8.
            EXPECT_EQ(layout.colour, line.text.substr(8, 3));
        }
    }
}

}  // namespace
}  // namespace pawlodge
