// Sheet 3, the pen label: the label heading, the cats' names, the marks for
// the pen, and the client's note book when asked for.
#include "app/state/program.h"
#include "clients/client_details.h"
#include "clients/client_text.h"
#include "clients/notes_book.h"
#include "printing/print_page.h"
#include "sheets/arrival_sheets.h"
#include "sheets/sheet_text.h"

namespace pawlodge {

namespace {

constexpr std::string_view kNotesCode = "4, 1, 0, 1, n, 000, A";

// The note book from line 26 on. What the page cannot take is left out and
// its last line says how many lines that was.
void NoteBook(Program& program, PrintPage& page, const std::string& catNames) {
    const ClientRecord& record = program.clientRecord;
    const NoteBookRead notes =
        LoadNoteBook(program.files, program.dataDirectory, program.currentStem);
    // A note book that cannot be loaded adds nothing, not even the heading.
    if (!notes.ok()) {
        return;
    }
    // Blank lines bring the page to the fixed starting line. A label already longer than that gets
    // none, and the notes follow it directly.
    while (page.lineCount < kPenLabelNotesLine) {
        AppendPrintLine(page, "4, 4, 0, 1, n, 000, A", " ");
    }
    AppendPrintLine(page, "4b, 1, 0, 1, n, 900, A",
                    "Notes about:  " + record.firstName + " " + record.surname + "    " + catNames);
    AppendPrintLine(page, "5, 4, 0, 1, n, 000, A", " ");

    // Counted after the heading and the blank line below it, which use up part of the page.
    const int room = kPrintPageLines - page.lineCount;
    const int lines = static_cast<int>(notes.lines.size());
    // When the notes do not fit, one line is kept back for the closing message. With room for 30,
    // 30 notes are all printed, but of 40 notes 29 are printed and the message says 11 more.
    const int shown = lines <= room ? lines : room - 1;
    for (int line = 0; line < shown; ++line) {
        AppendPrintLine(page, kNotesCode, notes.lines[static_cast<std::size_t>(line)]);
    }
    if (shown < lines) {
        const int left = lines - shown;
        AppendPrintLine(
            page, "4b, 1, 0, 1, n, 900, A",
            FormatText("... %d more line%s of notes not printed", left, left == 1 ? "" : "s"));
    }
}

}  // namespace

// Reads the heading, weekdays and dates from the current stay, so these must be worked out before
// the label is composed.
void ComposePenLabel(Program& program, const ArrivalSheetOptions& options) {
    const ClientRecord& record = program.clientRecord;
    const CurrentStay& stay = program.currentStay;
    PrintPage& page = program.printing.page;
    ClearPrintPage(page);
    page.lineCount = 0;

    for (int i = 0; i < 4; ++i) {
        AppendPrintLine(page, "3, 7, 0, 5, n, 000, A", " ");
    }
    AppendPrintLine(page, "1, 3, 0, 5, n, 000, A", stay.labelHeading);
    AppendPrintLine(page, "3, 7, 0, 5, n, 000, A", " ");
    AppendPrintLine(page, "3, 7, 0, 5, n, 000, A", " ");

    // Both texts grow in the loop below, in slot order: the names go to the heading of the note
    // book, the letters to the line under the names.
    std::string catNames;
    std::string sexLetters;
    for (int slot = 0; slot < kCatSlots; ++slot) {
        // Slots whose cat is not coming take no line, so the label closes up over the gaps.
        if (!CatComes(program, slot)) {
            continue;
        }
        const auto s = static_cast<std::size_t>(slot);
        // The code passed here is the plain layout; CatNameCode sets its colour field by the cat's
        // sex and the pen label's colour flag.
        AppendPrintLine(page,
                        CatNameCode(program.printing.colourSheetFlags, ColourSheet::PenLabel,
                                    "1b, 6, 0, 1, n, 000, A", record.catSex[s]),
                        record.catName[s]);
        catNames += record.catName[s] + " ";
        sexLetters += CatSexLetter(record.catSex[s]);
    }
    AppendPrintLine(page, "3, 7, 0, 1, n, 000, A", sexLetters);
    AppendPrintLine(page, "2, 4, 0, 1, n, 000, A", " ");
    AppendPrintLine(page, "2b, 4, 0, 1, n, 210, A", "   *  *  *  *  *  *  *");

    if (options.firstVisit) {
        AppendPrintLine(page, "2, 5, 0, 1, n, 909, A", "First Visit");
    }
    // Optional lines are left out when empty, not printed blank, so what follows moves up.
    if (!stay.labelNote.empty()) {
        AppendPrintLine(page, "2, 5, 0, 1, n, 210, A", stay.labelNote);
    }
    // Takes the first entry of `favouriteFoods` and no other; each filled text in it gets its own
    // line.
    for (const std::string& food : record.favouriteFoods[0]) {
        if (!food.empty()) {
            AppendPrintLine(page, "2, 5, 0, 1, n, 000, A", food);
        }
    }

    AppendPrintLine(page, "4, 4, 0, 1, n, 000, A", " ");
    AppendPrintLine(page, "3, 4, 0, 1, n, 000, A",
                    stay.arrivalWeekday + " " + stay.arrivalDate + " -> " + stay.departureWeekday +
                        " " + stay.departureDate);
    AppendPrintLine(page, "4, 6, 0, 1, n, 000, A", FullName(record));

    // Comes last because it pads from wherever the label has ended. With two cats and no optional
    // lines, 15 lines are filled by now.
    if (options.printSpecialNotes) {
        NoteBook(program, page, catNames);
    }
}

}  // namespace pawlodge
