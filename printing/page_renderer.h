#pragma once
// Turning the page into one printed page: where each line goes, in which font
// and colour (LayOutPrintPage), and the drawing of those lines on a device.

#include <string>
#include <vector>

#include "printing/print_page.h"
#include "ui/print_device.h"

namespace pawlodge {

struct PositionedLine {
    int x = 0;  // device dots: left end of the text
    int y = 0;  // device dots: top of the text cell
    FontRequest font;
    Rgb colour;
    std::string text;  // may be empty: such a line is placed but draws nothing
};

// Places lines 0..lineCount-1 of the page. Fonts are selected on the device
// only to read their height and the text widths; nothing is drawn.
// The running y starts at 0 and advances by each line's font height; an "A"
// line first moves by its vertical shift (-1: back to the previous line's y)
// and starts at its column, a "C" line is centred on a line 4 inches from the
// left edge at the running y.
std::vector<PositionedLine> LayOutPrintPage(const PrintPage& page, PrintDevice& device);

// Draws each line with text in its font and colour.
void PaintPositionedLines(const std::vector<PositionedLine>& lines, PrintDevice& device);

// Lays the page out on the device and draws it.
void RenderPrintPage(const PrintPage& page, PrintDevice& device);

}  // namespace pawlodge
