/*
 * Turns a PrintPage into drawn text in two passes. LayOutPrintPage parses each line's code,
 * measures the text on the device and fixes its position; PaintPositionedLines then draws from
 * those results without measuring again. Both passes select fonts on the same device, so each sets
 * the font it needs before using it.
 */
#include "printing/page_renderer.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "printing/layout_code.h"

namespace pawlodge {

namespace {

// Positions are worked out in 64 bits so that a wild column or shift in a code
// can only put its line off the page, never wrap round.
int HeldToInt(std::int64_t value) {
    return static_cast<int>(std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(),
                                                     std::numeric_limits<int>::max()));
}

FontRequest FontFor(const LayoutSpec& layout, int dotsPerInchY) {
    FontRequest font;
    font.face = layout.faceName;
    // The fraction is cut off: 300 dots per inch at size index 3 is 300 / 4.25 = 70.6, giving a
    // height of 70.
    font.height = static_cast<int>(dotsPerInchY / FontSizeDivisor(layout.sizeIndex));
    font.weight = layout.bold ? 700 : 400;
    font.underline = layout.underline;
    return font;
}

Rgb ColourFor(const LayoutSpec& layout) {
    return Rgb{ColourChannelValue(layout.colour[0]), ColourChannelValue(layout.colour[1]),
               ColourChannelValue(layout.colour[2])};
}

}  // namespace

std::vector<PositionedLine> LayOutPrintPage(const PrintPage& page, PrintDevice& device) {
    const std::int64_t dotsX = device.DotsPerInchX();
    const int dotsY = device.DotsPerInchY();
    const int count = PrintedLineCount(page);

    std::vector<PositionedLine> placed;
    placed.reserve(static_cast<std::size_t>(count));
    std::int64_t y = 0;
    std::int64_t previousY = 0;
    for (int i = 0; i < count; ++i) {
        const PrintLine& line = page.lines[static_cast<std::size_t>(i)];
        const LayoutSpec layout = ParseLayoutCode(CutText(line.layout, kLayoutCodeMax));

        PositionedLine out;
        out.text = std::string(CutText(line.text, kPrintTextMax));
        out.font = FontFor(layout, dotsY);
        out.colour = ColourFor(layout);
        // The font must be selected before the next two calls, which measure with it.
        device.SelectFont(out.font);
        const int height = device.FontHeight();
        const int width = device.TextWidth(out.text);

        std::int64_t x = 0;
        if (layout.justify == 'C') {
            // At 300 dots per inch, a text 500 dots wide starts at 1200 - 250 = 950. The code's
            // column and vertical shift are not used for a centred line.
            x = 4 * dotsX - width / 2;
        } else {
            // A shift of -1 sets several texts side by side on one row. On the first line it gives
            // 0.
            y = layout.verticalShift == -1 ? previousY : y + layout.verticalShift;
            // Multiplying before dividing keeps the precision: 203 dots per inch and column 7 give
            // 1421 / 4 = 355, while 203 / 4 first would give 350.
            x = dotsX * layout.column / 4;
        }
        out.x = HeldToInt(x);
        out.y = HeldToInt(y);
        placed.push_back(std::move(out));

        // previousY is the y this line was placed at, shift included. After a row built with -1,
        // the next line moves down by the height of the row's last text, not its tallest.
        previousY = y;
        y += height;
    }
    return placed;
}

void PaintPositionedLines(const std::vector<PositionedLine>& lines, PrintDevice& device) {
    for (const PositionedLine& line : lines) {
        // An empty line has already taken up its height in the layout, so skipping it here leaves
        // the gap in place.
        if (line.text.empty()) {
            continue;
        }
        device.SelectFont(line.font);
        device.SetTextColour(line.colour);
        device.DrawText(line.x, line.y, line.text);
    }
}

void RenderPrintPage(const PrintPage& page, PrintDevice& device) {
    PaintPositionedLines(LayOutPrintPage(page, device), device);
}

}  // namespace pawlodge
