#pragma once
// The page buffer every report fills before printing: up to 100 lines, each a
// text with the layout code that says how it is drawn.

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace pawlodge {

inline constexpr int kPrintPageLines = 100;
inline constexpr std::size_t kPrintTextMax = 120;  // characters of a line's text
inline constexpr std::size_t kLayoutCodeMax = 48;  // characters of a line's code
inline constexpr int kNoteLineCount = 3;
inline constexpr std::size_t kNoteLineMax = 80;  // characters of one note line

struct PrintLine {
    std::string text;    // Windows-1252, at most kPrintTextMax characters
    std::string layout;  // the line's LayoutCode, at most kLayoutCodeMax characters
};

struct PrintPage {
    std::array<PrintLine, kPrintPageLines> lines;
    int lineCount = 0;                                  // lines 0..lineCount-1 are printed
    std::array<std::string, kNoteLineCount> noteLines;  // filled by SplitNoteLines
};

// Empties every line and the note lines; lineCount is left as it is.
void ClearPrintPage(PrintPage& page);

// Empties every line and sets lineCount to 0; the note lines are left as they are.
void ResetPrintPage(PrintPage& page);

// Writes line number lineCount and counts it. A full page (100 lines) takes no
// more: the line is dropped and false returned. The text is cut at 120
// characters and the code at 48 (each also at an embedded NUL, as the fixed
// record fields end there).
bool AppendPrintLine(PrintPage& page, std::string_view layoutCode, std::string_view text);

// Overwrites line `index` (0..99) with the same cuts; lineCount is left as it
// is. An index outside the page writes nothing and returns false.
bool SetPrintLine(PrintPage& page, int index, std::string_view layoutCode, std::string_view text);

// The number of lines that exist to print: lineCount held to 0..100, so a
// count set out of range by hand never reaches past the buffer.
int PrintedLineCount(const PrintPage& page);

// `text` up to its first NUL and at most `limit` characters.
std::string_view CutText(std::string_view text, std::size_t limit);

}  // namespace pawlodge
