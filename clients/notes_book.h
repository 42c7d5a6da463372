#pragma once
// The client's note book (stem + ".NTS", "Special Notes"): a page of free
// text, every line ended by CR LF, the last one included. No file means no
// notes.

#include <string>
#include <string_view>
#include <vector>

#include "ui/file_system.h"

namespace pawlodge {

struct Program;

inline constexpr std::string_view kNoteBookExtension = "NTS";
// Longest line of the file; a longer line is kept as several lines.
inline constexpr std::size_t kNoteBookLineLimit = 499;

// Dialog "Note Book" (resource 45).
inline constexpr int kNoteBookDialog = 45;
inline constexpr int kNoteBookTitle = 101;  // "Notes for %s %s %s"
inline constexpr int kNoteBookPage = 102;

// The lines of the file as read: each without its line end, none longer than
// kNoteBookLineLimit. Text after the last line end is a line too.
std::vector<std::string> NoteBookLines(std::string_view bytes);

// The lines of a multi-line box: split at CR LF (or a lone CR or LF). The
// empty rest after a final line break is not a line, so the box text made by
// NoteBookBoxText gives back the same lines.
std::vector<std::string> BoxLines(std::string_view text);
// Each line followed by CR LF.
std::string NoteBookBoxText(const std::vector<std::string>& lines);

// The file's bytes: every line followed by CR LF; a line longer than
// kNoteBookLineLimit goes on over the following lines, so nothing is cut.
std::string EncodeNoteBook(const std::vector<std::string>& lines);

// True when any line holds a letter or digit.
bool NoteBookHasText(const std::vector<std::string>& lines);

// Reads the client's note book; Missing when it has none.
struct NoteBookRead {
    ReadStatus status = ReadStatus::Missing;
    std::vector<std::string> lines;
    bool ok() const { return status == ReadStatus::Ok; }
};
NoteBookRead LoadNoteBook(const FileSystem& files, std::string_view dataDirectory,
                          std::string_view stem);

// Saves the page: written whole when some line holds a letter or digit,
// otherwise the file is deleted (the client then has no notes). True when the
// file holds the page, or is gone for an empty page.
bool SaveNoteBook(FileSystem& files, std::string_view dataDirectory, std::string_view stem,
                  const std::vector<std::string>& lines);

// "Make Notes" after the client is picked: the note book of the current client.
void EditNoteBook(Program& program);

}  // namespace pawlodge
