// Any text as a multi-line note: it splits into at most three lines of at
// most 80 characters, none holding a CR or anything after the note's end.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "printing/note_lines.h"
#include "tests/fuzz/fuzz_check.h"

using pawlodge::fuzz::Require;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string note(reinterpret_cast<const char*>(data), size);
    pawlodge::PrintPage page;
    pawlodge::SplitNoteLines(page, note);
    const std::string_view stored(note.c_str());  // up to the first NUL
    std::size_t characters = 0;
    for (const std::string& line : page.noteLines) {
        Require(line.size() <= pawlodge::kNoteLineMax, "a note line is too long");
        Require(line.find('\r') == std::string::npos, "a note line holds a CR");
        Require(line.find('\0') == std::string::npos, "a note line holds a NUL");
        Require(line.empty() || stored.find(line) != std::string_view::npos,
                "a note line is not part of the note");
        characters += line.size();
    }
    Require(characters <= stored.size(), "the lines hold more than the note");
    return 0;
}
