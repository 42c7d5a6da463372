#pragma once
// Splitting a multi-line note (lines joined by CR LF) into the page's three
// note lines, from which the sheets copy each non-empty one into a page line.

#include <array>
#include <string>
#include <string_view>

#include "printing/print_page.h"

namespace pawlodge {

// The note's lines in order: at most 3 lines of at most 80 characters each;
// further lines and characters are left out, and the lines after the note's
// last one are empty. A CR ends a line (with the LF that follows it); the note
// ends at a NUL, as the stored note field does.
std::array<std::string, kNoteLineCount> NoteLinesOf(std::string_view note);

// Fills page.noteLines with NoteLinesOf(note).
void SplitNoteLines(PrintPage& page, std::string_view note);

}  // namespace pawlodge
