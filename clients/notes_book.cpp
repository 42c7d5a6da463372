/*
 * Loads, edits and saves one client's page of free text. The dialog fills its box from
 * LoadNoteBook through NoteBookBoxText, and on OK splits the box text with BoxLines and hands the
 * lines to SaveNoteBook, which either writes the encoded lines or deletes the file. AddPieces
 * applies the line limit on both the reading and the writing side. The client record and the
 * current stem in Program must name the same client before the dialog opens, as the title comes
 * from one and the file from the other.
 */
#include "clients/notes_book.h"

#include <algorithm>

#include "app/state/program.h"
#include "help/help_dialogs.h"
#include "store/record_file.h"
#include "store/text_helpers.h"

namespace pawlodge {

namespace {

class NoteBookLogic : public DialogLogic {
  public:
    explicit NoteBookLogic(Program& program) : program_(program) {}

    void Open(Form& form) override {
        const ClientRecord& record = program_.clientRecord;
        form.SetText(kNoteBookTitle, "Notes for " + FullName(record));
        const NoteBookRead read =
            LoadNoteBook(program_.files, program_.dataDirectory, program_.currentStem);
        if (read.ok()) {
            form.SetText(kNoteBookPage, NoteBookBoxText(read.lines));
        }
    }

    void Press(Form& form, int id) override {
        if (id == kIdHelp) {
            ShowHelp(program_.desk(), kHelpNotes);
        } else if (id == kIdOk) {
            Save(BoxLines(form.Text(kNoteBookPage)));
            form.Close(kIdOk);
        } else if (id == kIdCancel) {
            form.Close(kIdCancel);
        }
    }

  private:
    void Save(const std::vector<std::string>& lines) {
        const std::string& stem = program_.currentStem;
        if (SaveNoteBook(program_.files, program_.dataDirectory, stem, lines)) {
            return;
        }
        // A failed write has been told by the file system; a failed deletion
        // or a stem that names no file has not.
        const std::string path = ClientPath(program_.dataDirectory, stem, kNoteBookExtension);
        // SaveNoteBook fails on a page without text only when an existing file could not be
        // deleted, so this test tells a deletion failure from a write failure.
        if (!NoteBookHasText(lines)) {
            program_.Message(path + " - could not be removed!", "Deletion Error");
        } else if (!IsSafeStem(stem)) {
            WriteResult refused{false, path, "the client's file stem cannot name a file"};
            program_.Message(SaveFailureText(refused), "File Not Saved", MessageButtons::Ok,
                             MessageIcon::Stop);
        }
    }

    Program& program_;
};

// A line of 1000 characters gives pieces of 499, 499 and 2, and one of exactly 998 gives two
// pieces with no empty third. The do-while lets an empty line through as one empty piece, so blank
// lines on the page survive.
void AddPieces(std::vector<std::string>& lines, std::string_view line) {
    // A long line reads as several, as a reader with a line buffer sees it.
    do {
        lines.emplace_back(line.substr(0, kNoteBookLineLimit));
        line.remove_prefix(std::min(line.size(), kNoteBookLineLimit));
    } while (!line.empty());
}

}  // namespace

std::vector<std::string> NoteBookLines(std::string_view bytes) {
    std::vector<std::string> lines;
    while (!bytes.empty()) {
        // Without a further line feed, end is npos: substr then takes all the rest, and the
        // remove_prefix below empties bytes so that the loop ends.
        const std::size_t end = bytes.find('\n');
        std::string_view line = bytes.substr(0, end);
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        AddPieces(lines, line);
        bytes.remove_prefix(end == std::string_view::npos ? bytes.size() : end + 1);
    }
    return lines;
}

std::vector<std::string> BoxLines(std::string_view text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find_first_of("\r\n", start);
        if (end == std::string_view::npos) {
            lines.emplace_back(text.substr(start));
            break;
        }
        lines.emplace_back(text.substr(start, end - start));
        start = end + 1;
        // Steps over the LF of a CR LF pair so that it is not taken for a second break:
        // "a\r\n\r\nb" gives "a", "" and "b".
        if (text[end] == '\r' && start < text.size() && text[start] == '\n') {
            ++start;
        }
    }
    return lines;
}

std::string NoteBookBoxText(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) {
        text += line;
        text += "\r\n";
    }
    return text;
}

std::string EncodeNoteBook(const std::vector<std::string>& lines) {
    std::vector<std::string> pieces;
    for (const std::string& line : lines) {
        // The cut is lasting: a line of 600 characters is stored as lines of 499 and 101 and comes
        // back as two.
        AddPieces(pieces, line);
    }
    return NoteBookBoxText(pieces);
}

bool NoteBookHasText(const std::vector<std::string>& lines) {
    for (const std::string& line : lines) {
        if (HasAlphanumeric(line)) {
            return true;
        }
    }
    return false;
}

NoteBookRead LoadNoteBook(const FileSystem& files, std::string_view dataDirectory,
                          std::string_view stem) {
    const ReadResult read =
        ReadClientFile(files, dataDirectory, stem, kNoteBookExtension, SIZE_MAX);
    NoteBookRead result;
    result.status = read.status;
    if (read.ok()) {
        result.lines = NoteBookLines(read.bytes);
    }
    return result;
}

bool SaveNoteBook(FileSystem& files, std::string_view dataDirectory, std::string_view stem,
                  const std::vector<std::string>& lines) {
    if (!NoteBookHasText(lines)) {
        const std::string path = ClientFilePath(dataDirectory, stem, kNoteBookExtension);
        // Without a path there is no file to delete, so the empty page counts as saved.
        if (path.empty()) {
            return true;
        }
        // A file that was not there counts as gone; DeleteFile runs only when FindFile finds one.
        return !files.FindFile(path) || files.DeleteFile(path);
    }
    return WriteClientFile(files, dataDirectory, stem, kNoteBookExtension, EncodeNoteBook(lines))
        .ok;
}

void EditNoteBook(Program& program) {
    NoteBookLogic logic(program);
    RunDialog(program.desk(), kNoteBookDialog, logic);
}

}  // namespace pawlodge
