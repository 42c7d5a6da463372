/*
 * Checks how the lines of a print page get their place, font and colour, and how they are drawn.
 * LayOutPrintPage works out the positions and draws nothing, while RenderPrintPage draws and
 * leaves out lines without text. Both run against RecordingDevice, whose simple metrics let the
 * expected dots be worked out by hand. A line's y depends on the lines before it, so one wrong
 * height shows in the positions further down.
 */
#include "printing/page_renderer.h"

#include <gtest/gtest.h>

#include <string>

#include "recording_device.h"

namespace pawlodge {
namespace {

using testing::RecordingDevice;

// With the recording device (300 x 600 dpi) the cell heights are 300, 240,
// 171, 141, 126 and 85 for sizes 0..5; a line advances by its cell height + 3.
PrintPage SamplePage() {
    // The order matters: adding, removing or moving a line changes the y of the lines after it and
    // the indexes the tests below use.
    PrintPage page;
    AppendPrintLine(page, "3, 2, 0, 1, n, 000, A", "Hello");
    AppendPrintLine(page, "0b, 20, 150, 2, n, 000, C", "Title");
    AppendPrintLine(page, "4, 4, -1, 1, u, 900, A", "Same");
    AppendPrintLine(page, "5, 0, 0, 3, n, 000, A", "");
    AppendPrintLine(page, "3, 1, 20, 1, n, 310, A", "Shifted");
    AppendPrintLine(page, "3b, 1, -30, 1, n, 999, A", "Up");
    AppendPrintLine(page, "0b, 20, 150, 2, n, 000, C", std::string(60, 'W'));
    return page;
}

TEST(PageRenderer, PlacesEachLineInDeviceDots) {
    RecordingDevice device;
    const std::vector<PositionedLine> lines = LayOutPrintPage(SamplePage(), device);
    ASSERT_EQ(lines.size(), 7u);
    struct Expected {
        int x;
        int y;
        int height;
    };
    const Expected expected[] = {
        {150, 0, 141},      // column 2 = half an inch at 300 dpi
        {1010, 144, 300},   // centred: 4 x 300 - trunc(381 / 2); column and shift unused
        {300, 144, 126},    // shift -1: on the previous line's y, at its own column
        {0, 273, 85},       // empty, but still a line
        {75, 381, 141},     // shift 20 below the running position
        {75, 495, 141},     // shift -30 moves up
        {-1080, 639, 300},  // half of 4561 dots is more than 4 inches: starts left of the edge
    };
    for (std::size_t i = 0; i < lines.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(lines[i].x, expected[i].x);
        EXPECT_EQ(lines[i].y, expected[i].y);
        EXPECT_EQ(lines[i].font.height, expected[i].height);
    }
    EXPECT_EQ(device.drawn.size(), 0u);  // laying out draws nothing
}

TEST(PageRenderer, FontsAndColoursFollowTheCodes) {
    RecordingDevice device;
    const std::vector<PositionedLine> lines = LayOutPrintPage(SamplePage(), device);
    ASSERT_EQ(lines.size(), 7u);
    EXPECT_EQ(lines[0].font.face, "Times New Roman");
    EXPECT_EQ(lines[0].font.weight, 400);
    EXPECT_FALSE(lines[0].font.underline);
    EXPECT_FALSE(lines[0].font.italic);
    EXPECT_EQ(lines[0].font.width, 0);
    EXPECT_EQ(lines[1].font.face, "CloisterBlack BT");
    EXPECT_EQ(lines[1].font.weight, 700);
    EXPECT_TRUE(lines[2].font.underline);
    // Each digit of the code sets one channel, in the order red, green, blue: 900 is 254, 0, 0 and
    // 310 further down is 84, 28, 0.
    EXPECT_EQ(lines[2].colour, (Rgb{254, 0, 0}));
    EXPECT_EQ(lines[3].font.face, "Arial");
    EXPECT_EQ(lines[4].colour, (Rgb{84, 28, 0}));
    EXPECT_EQ(lines[5].font.weight, 700);
    EXPECT_EQ(lines[5].colour, (Rgb{254, 254, 254}));
}

TEST(PageRenderer, DrawsTextLinesInTheirOwnFontAndColour) {
    RecordingDevice device;
    RenderPrintPage(SamplePage(), device);
    ASSERT_EQ(device.drawn.size(), 6u);  // the empty line draws nothing
    EXPECT_EQ(device.drawn[0].text, "Hello");
    EXPECT_EQ(device.drawn[1].text, "Title");
    EXPECT_EQ(device.drawn[2].text, "Same");
    EXPECT_EQ(device.drawn[2].y, device.drawn[1].y);
    EXPECT_EQ(device.drawn[2].x, 300);
    // The device stores the font and colour selected at the moment of drawing, so these checks
    // show that each line sets its own before its text goes out.
    EXPECT_TRUE(device.drawn[2].font.underline);
    EXPECT_FALSE(device.drawn[1].font.underline);
    EXPECT_EQ(device.drawn[2].colour, (Rgb{254, 0, 0}));
    EXPECT_EQ(device.drawn[1].colour, (Rgb{0, 0, 0}));
    EXPECT_EQ(device.drawn[3].text, "Shifted");
    EXPECT_EQ(device.drawn[3].colour, (Rgb{84, 28, 0}));
    EXPECT_EQ(device.drawn[3].font.height, 141);
    EXPECT_EQ(device.drawn[5].x, -1080);
}

// Shift -1 means the y of the previous line, and the first line has none, so it must stay at 0
// instead of going above the page.
TEST(PageRenderer, FirstLineOnThePreviousLineStaysAtTheTop) {
    PrintPage page;
    AppendPrintLine(page, "3, 0, -1, 1, n, 000, A", "top");
    AppendPrintLine(page, "3, 8, -1, 1, n, 000, A", "beside");
    RecordingDevice device;
    RenderPrintPage(page, device);
    ASSERT_EQ(device.drawn.size(), 2u);
    EXPECT_EQ(device.drawn[0].y, 0);
    EXPECT_EQ(device.drawn[1].y, 0);
    // Column 8 is 8 quarter inches: 8 x 300 / 4 = 600 dots.
    EXPECT_EQ(device.drawn[1].x, 600);
}

TEST(PageRenderer, ResolutionScalesPositionsAndSizes) {
    PrintPage page;
    AppendPrintLine(page, "1, 3, 0, 1, n, 000, A", "one");
    AppendPrintLine(page, "1, 3, 7, 1, n, 000, A", "two");
    RecordingDevice device;
    device.dotsX = 203;
    device.dotsY = 203;
    const std::vector<PositionedLine> lines = LayOutPrintPage(page, device);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].x, 152);           // trunc(203 x 3 / 4)
    EXPECT_EQ(lines[0].font.height, 81);  // trunc(203 / 2.5)
    // The first line moves on by its cell height 81 plus 3, and the second adds its shift of 7.
    EXPECT_EQ(lines[1].y, 84 + 7);
}

TEST(PageRenderer, LineCountOutsideThePageIsHeldToIt) {
    PrintPage page;
    for (int i = 0; i < kPrintPageLines; ++i) {
        AppendPrintLine(page, "5, 0, 0, 3, n, 000, A", "x");
    }
    // lineCount is a plain field that can be set to anything, so the renderer must hold it to the
    // 100 lines before using it as a loop limit.
    page.lineCount = 500;
    RecordingDevice device;
    RenderPrintPage(page, device);
    EXPECT_EQ(device.drawn.size(), 100u);

    page.lineCount = -3;
    device.drawn.clear();
    RenderPrintPage(page, device);
    EXPECT_TRUE(device.drawn.empty());
}

TEST(PageRenderer, WildCodesStayInTheIntRange) {
    PrintPage page;
    // 2147483647 quarter inches at 300 dpi is far beyond an int, so the result must stop at the
    // limit and not wrap round to a negative place.
    AppendPrintLine(page, "3, 2147483647, 2147483647, 1, n, 000, A", "far");
    // The running y is already at the limit here, and both the line advance and another full shift
    // are added to it.
    AppendPrintLine(page, "3, 0, 2147483647, 1, n, 000, A", "further");
    RecordingDevice device;
    const std::vector<PositionedLine> lines = LayOutPrintPage(page, device);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].x, 2147483647);
    EXPECT_EQ(lines[0].y, 2147483647);
    EXPECT_EQ(lines[1].y, 2147483647);
}

}  // namespace
}  // namespace pawlodge
