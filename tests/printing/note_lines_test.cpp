#include "printing/note_lines.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace pawlodge {
namespace {

using Lines = std::array<std::string, kNoteLineCount>;

TEST(SplitNoteLines, SplitsAtCrLf) {
    struct Case {
        std::string note;
        Lines expected;
    };
    const Case cases[] = {
        {"Needs tablets\r\nat breakfast", {"Needs tablets", "at breakfast", ""}},
        {"One line only", {"One line only", "", ""}},
        {"", {"", "", ""}},
        {"a\r\n\r\nc", {"a", "", "c"}},
        {"a\r\nb\r\n", {"a", "b", ""}},
        {"a\r\nb\r\nc\r\nd\r\ne", {"a", "b", "c"}},  // a fourth line is left out
        {std::string(95, 'x') + "\r\ny", {std::string(80, 'x'), "y", ""}},  // cut at 80
        {"end\r", {"end", "", ""}},                                         // a CR at the very end
        {"a\rb", {"a", "b", ""}},                                           // a CR without its LF
        {std::string("a\0b", 3), {"a", "", ""}},  // the note ends at a NUL
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.note);
        EXPECT_EQ(NoteLinesOf(c.note), c.expected);
    }
}

TEST(SplitNoteLines, ALaterShorterNoteLeavesNoOldLines) {
    PrintPage page;
    SplitNoteLines(page, "first\r\nsecond\r\nthird");
    EXPECT_EQ(page.noteLines, (Lines{"first", "second", "third"}));
    SplitNoteLines(page, "only");
    EXPECT_EQ(page.noteLines, (Lines{"only", "", ""}));
    EXPECT_EQ(page.lineCount, 0);
}

}  // namespace
}  // namespace pawlodge
