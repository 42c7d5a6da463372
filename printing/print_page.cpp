/*
 * Fills and empties the print page, a fixed array of lines with a count of those to be printed.
 * Both writers go through WriteLine, so what they store keeps to the length limits. Appending
 * moves the count, while overwriting by index does not.
 */
#include "printing/print_page.h"

#include <algorithm>

#include "store/byte_codec.h"

namespace pawlodge {

namespace {

void EmptyLines(PrintPage& page) {
    for (PrintLine& line : page.lines) {
        line.text.clear();
        line.layout.clear();
    }
}

void WriteLine(PrintLine& line, std::string_view layoutCode, std::string_view text) {
    line.layout.assign(CutText(layoutCode, kLayoutCodeMax));
    line.text.assign(CutText(text, kPrintTextMax));
}

}  // namespace

std::string_view CutText(std::string_view text, std::size_t limit) {
    return field_bytes::Text(text, 0, limit);
}

// With lineCount at 5, the next appended line still goes to index 5 after this call; after
// ResetPrintPage it goes to index 0.
void ClearPrintPage(PrintPage& page) {
    EmptyLines(page);
    for (std::string& note : page.noteLines) {
        note.clear();
    }
}

void ResetPrintPage(PrintPage& page) {
    EmptyLines(page);
    page.lineCount = 0;
}

bool AppendPrintLine(PrintPage& page, std::string_view layoutCode, std::string_view text) {
    // A count set below 0 by hand restarts at the top rather than writing before the page.
    const int index = std::max(page.lineCount, 0);
    if (index >= kPrintPageLines) {
        return false;
    }
    WriteLine(page.lines[static_cast<std::size_t>(index)], layoutCode, text);
    page.lineCount = index + 1;
    return true;
}

// With lineCount at 3, a line set at index 7 is stored but not printed, and later appends can
// overwrite it.
bool SetPrintLine(PrintPage& page, int index, std::string_view layoutCode, std::string_view text) {
    if (index < 0 || index >= kPrintPageLines) {
        return false;
    }
    WriteLine(page.lines[static_cast<std::size_t>(index)], layoutCode, text);
    return true;
}

int PrintedLineCount(const PrintPage& page) {
    return std::clamp(page.lineCount, 0, kPrintPageLines);
}

}  // namespace pawlodge
