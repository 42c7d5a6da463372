#include "printing/note_lines.h"

namespace pawlodge {

std::array<std::string, kNoteLineCount> NoteLinesOf(std::string_view note) {
    std::array<std::string, kNoteLineCount> lines;
    std::size_t line = 0;
    for (std::size_t i = 0; i < note.size() && note[i] != '\0'; ++i) {
        if (note[i] == '\r') {
            // Only an LF right after the CR belongs to the line break; a CR at the
            // very end skips nothing beyond the note.
            if (i + 1 < note.size() && note[i + 1] == '\n') {
                ++i;
            }
            if (++line == lines.size()) {
                break;
            }
            continue;
        }
        if (lines[line].size() < kNoteLineMax) {
            lines[line] += note[i];
        }
    }
    return lines;
}

void SplitNoteLines(PrintPage& page, std::string_view note) {
    page.noteLines = NoteLinesOf(note);
}

}  // namespace pawlodge
