// Sheet 1, the admission register entry: a full page for the register file.
#include "app/state/program.h"
#include "clients/client_details.h"
#include "clients/client_text.h"
#include "printing/colour_options.h"
#include "printing/note_lines.h"
#include "printing/print_page.h"
#include "sheets/arrival_sheets.h"
#include "sheets/sheet_text.h"
#include "store/dates.h"
#include "store/text_helpers.h"

namespace pawlodge {

namespace {

// Title uses this text in both of its layouts, with the establishment's name above it or without.
constexpr std::string_view kRegisterHeading = "A d m i s s i o n   R e g i s t e r";
constexpr std::string_view kHeadingCode = "0b, 8, 50, 2, u, 000, C";
constexpr std::string_view kBodyCode = "4, 4, 0, 1, n, 000, A";
// CatRows ends each cat's row with this code, and ComposeAdmissionRegister uses it once more to
// close the whole table.
constexpr std::string_view kRowEndCode = "2b, 7, -1, 1, n, 000, A";

// The label brings its own trailing blank, and the time is added in brackets only when there is
// one. "Arrive: ", "Monday", "1 May" and "10:00" give "Arrive: Monday 1 May (10:00)"; with an
// empty time the line ends after the date.
std::string DayAndDate(std::string_view label, std::string_view weekday, std::string_view date,
                       std::string_view time) {
    std::string line = std::string(label) + std::string(weekday) + " " + std::string(date);
    if (!time.empty()) {
        line += " (" + std::string(time) + ")";
    }
    return line;
}

// There are two layouts. With the establishment's name on the sheets, the name takes the heading
// code and the register heading moves to a second, plainer line; without it the register heading
// is the first line. The colour option found here matters only to the second layout, because
// EstablishmentNameCode is handed the engine and the sheet.
void Title(Program& program, PrintPage& page) {
    const PrintEngine& engine = program.printing;
    const bool colour = PrintsInColour(engine.colourSheetFlags, ColourSheet::ArrivalSheet1);
    // A capital C anywhere in the setting switches the name on; the other letters do not matter
    // here.
    if (program.establishment.nameOnSheets.find('C') != std::string::npos) {
        AppendPrintLine(page,
                        EstablishmentNameCode(engine, ColourSheet::ArrivalSheet1, kHeadingCode,
                                              program.services.random, program.services.clock),
                        program.establishment.establishmentName);
        AppendPrintLine(page, "5, 0, 0, 3, n, 000, C", kRegisterHeading);
        return;
    }
    AppendPrintLine(page, colour ? "0b, 8, 50, 2, u, 009, C" : kHeadingCode, kRegisterHeading);
}

// The heads and the cells below them are placed by separate codes. Breed has 13 both here and in
// CatRows, but Colour has 17 here and 18 there, and Last-Vac 21 and 23, so moving a column means
// changing both methods.
void ColumnHeads(PrintPage& page) {
    AppendPrintLine(page, "2b, 3, 20, 1, u, 000, A", "Name ");
    AppendPrintLine(page, "2b, 19, -1, 1, n, 000, A", " ");
    AppendPrintLine(page, "2b, 7, -1, 1, u, 000, A", "Sex/Age");
    AppendPrintLine(page, "2b, 13, -1, 1, n, 000, A", "      ");
    AppendPrintLine(page, "2b, 13, -1, 1, u, 000, A", "Breed");
    AppendPrintLine(page, "2b, 17, -1, 1, n, 000, A", "      ");
    AppendPrintLine(page, "2b, 17, -1, 1, u, 000, A", "Colour");
    AppendPrintLine(page, "2b, 21, -1, 1, n, 000, A", "      ");
    AppendPrintLine(page, "2b, 21, -1, 1, u, 000, A", "Last-Vac");
    AppendPrintLine(page, "2b, 26, -1, 1, n, 000, A", "      ");
    AppendPrintLine(page, "2b, 26, -1, 1, u, 000, A", "Chip/Ins");
    // A line of its own just below the heads (not on their row).
    AppendPrintLine(page, "2b, 7, 1, 1, n, 000, A", " ");
}

// One row of the cat table per cat that comes; the number of rows.
int CatRows(Program& program, PrintPage& page) {
    const ClientRecord& record = program.clientRecord;
    CurrentStay& stay = program.currentStay;
    const int thisYear = CalendarYear(program.Now());
    int rows = 0;
    for (int slot = 0; slot < kCatSlots; ++slot) {
        // A slot that is passed over gets no row, and its entry in catAge keeps the value it had.
        if (!CatComes(program, slot)) {
            continue;
        }
        const auto s = static_cast<std::size_t>(slot);
        // A birth year that yields no age is stored as 0. The printed cell does not use this
        // number; CatAgeText works from the birth year again.
        stay.catAge[s] = CatAge(thisYear, record.catBirthYear[s]).value_or(0);

        AppendPrintLine(page,
                        CatNameCode(program.printing.colourSheetFlags, ColourSheet::ArrivalSheet1,
                                    "2b, 3, 0, 1, n, 000, A", record.catSex[s]),
                        record.catName[s]);
        // Sex and age share one cell: the letter F and the age text "4" print as "F/4".
        AppendPrintLine(page, "4, 9, -1, 1, n, 000, A",
                        std::string(1, CatSexLetter(record.catSex[s])) + "/" +
                            CatAgeText(thisYear, record.catBirthYear[s]));
        AppendPrintLine(page, "4, 13, -1, 1, n, 000, A", record.catBreed[s]);
        AppendPrintLine(page, "4, 18, -1, 1, n, 000, A", record.catColour[s]);
        AppendPrintLine(page, "4, 23, -1, 1, n, 000, A", LastVaccinationText(record.catLastVac[s]));
        AppendPrintLine(page, "4, 26, -1, 1, n, 000, A",
                        ChipInsuranceMarks(record.catChipped[s], record.catInsured[s]));
        AppendPrintLine(page, "4, 30, -1, 1, n, 000, A", " ");
        AppendPrintLine(page, kRowEndCode, " ");
        ++rows;
    }
    // Once a cat is listed the other sheets print the short day names.
    if (rows > 0) {
        // ComposeAdmissionRegister has already put the long names into its own Arrive and Leave
        // lines, so the change reaches only sheets composed later. When no cat comes, the long
        // names stay.
        stay.arrivalWeekday = std::string(DayName(false, stay.arrivalDate));
        stay.departureWeekday = std::string(DayName(false, stay.departureDate));
    }
    return rows;
}

}  // namespace

// The range test must come before the cast, since a negative slot would turn into a huge index. A
// tick alone is not enough: the slot must also have a name, so a mark left on an unnamed slot does
// not count.
bool CatComes(const Program& program, int slot) {
    if (slot < 0 || slot >= kCatSlots) {
        return false;
    }
    const auto s = static_cast<std::size_t>(slot);
    return !program.clientRecord.catName[s].empty() && program.currentStay.catPresent[s] != 0;
}

// This must run before ComposeArrivalReturnSheet, which reads the stay's length and weekday names
// but does not work them out. It changes the current stay as well as the page.
void ComposeAdmissionRegister(Program& program, const ArrivalSheetOptions& options) {
    const ClientRecord& record = program.clientRecord;
    CurrentStay& stay = program.currentStay;
    const std::int32_t chargePerDay = program.rates.chargePerDay;
    // The length and the unit printed beside it both follow from the same daily charge, so the two
    // calls must be given the same value.
    stay.stayLength = SheetStayLength(stay, chargePerDay);
    stay.arrivalWeekday = std::string(DayName(true, stay.arrivalDate));
    stay.departureWeekday = std::string(DayName(true, stay.departureDate));

    PrintPage& page = program.printing.page;
    // The page belongs to the program and is shared by the sheets, so whatever an earlier sheet
    // left has to go before the first line is appended.
    ClearPrintPage(page);
    page.lineCount = 0;

    Title(program, page);
    AppendPrintLine(
        page, "2, 14, 100, 5, n, 310, A",
        DayAndDate("Arrive: ", stay.arrivalWeekday, stay.arrivalDate, stay.arrivalTime));
    AppendPrintLine(
        page, "2, 14, 0, 5, n, 310, A",
        DayAndDate("Leave: ", stay.departureWeekday, stay.departureDate, stay.departureTime));
    // The unit is passed as a bare pointer for %s, which reads up to a zero byte, so StayUnit has
    // to return text that ends in one.
    AppendPrintLine(page, "2, 20, 0, 4, n, 310, A",
                    FormatText("(%d %s)", stay.stayLength, StayUnit(chargePerDay).data()));
    AppendPrintLine(page, "2b, 2, 20, 1, n, 000, A", " ");
    AppendPrintLine(page, "2b, 4, 0, 1, n, 000, A",
                    record.style + ". " + record.firstName + " " + record.surname);
    // Empty address lines are appended too, so the telephone line keeps its place. The fourth
    // address line is not in the loop because it shares its line with the telephone number.
    for (int line = 0; line < 3; ++line) {
        AppendPrintLine(page, kBodyCode, record.address[static_cast<std::size_t>(line)]);
    }
    AppendPrintLine(page, kBodyCode,
                    record.address[3] + "                  Telephone: " + record.telephone);
    AppendPrintLine(page, kBodyCode,
                    "                                 Mobile: " + MobileNumber(record));
    AppendPrintLine(page, "2b, 12, 1, 1, n, 000, A", " ");
    AppendPrintLine(page, "2b, 12, 1, 1, n, 000, A", " ");

    ColumnHeads(page);
    const int rows = CatRows(program, page);
    AppendPrintLine(page, kRowEndCode, " ");
    // One blank stands in for each slot without a row: with 3 cats listed, kCatSlots - 3 blanks
    // follow.
    for (int filler = rows; filler < kCatSlots; ++filler) {
        AppendPrintLine(page, "2, 1, 0, 4, n, 000, A", " ");
    }
    AppendPrintLine(page, "3, 0, 0, 1, n, 000, A", " ");

    // Only the first group of each kind is printed. The foods are joined without a test for empty
    // ones, so foods A and B with no third give "Favs: A, B, ".
    const auto& likes = record.favouriteFoods[0];
    const auto& hates = record.forbiddenFoods[0];
    AppendPrintLine(page, kBodyCode, "Favs: " + likes[0] + ", " + likes[1] + ", " + likes[2]);
    AppendPrintLine(page, kBodyCode, "Hates: " + hates[0] + ", " + hates[1] + ", " + hates[2]);
    AppendPrintLine(page, "4, 0, 0, 1, n, 000, A", " ");
    AppendPrintLine(page, kBodyCode, "Vet is " + record.vet);
    // The arrival date alone decides whether the last visit is printed.
    if (!record.lastIn.empty()) {
        AppendPrintLine(page, kBodyCode, "Last-visit  " + record.lastIn + " -> " + record.lastOut);
    }
    if (!options.checkInNote.empty()) {
        AppendPrintLine(page, kBodyCode, "Special Note:  " + options.checkInNote);
    }
    // Each note line takes a line on the page even when it is empty. Red lines get their text from
    // NoteText, the others are printed as stored.
    for (int line = 0; line < kNoteLines; ++line) {
        // A red line prints red whatever the colour options say.
        if (NoteIsRed(record, line)) {
            AppendPrintLine(page, "4, 4, 0, 1, n, 900, A", NoteText(record, line));
        } else {
            AppendPrintLine(page, kBodyCode, record.notes[static_cast<std::size_t>(line)]);
        }
    }
    if (!stay.alertText.empty()) {
        AppendPrintLine(page, "4, 2, 0, 1, n, 000, A", " ");
        AppendPrintLine(page, kBodyCode, stay.alertText);
    }
    if (!options.mainSheetNote.empty()) {
        AppendPrintLine(page, kBodyCode, " ");
        SplitNoteLines(page, options.mainSheetNote);
        const std::string_view code = options.mainNoteRed ? "4, 4, 0, 1, u, 900, A" : kBodyCode;
        // SplitNoteLines leaves its result on the page itself. The lines are copied out first
        // because AppendPrintLine works on that same page while the loop reads them.
        const auto noteLines = page.noteLines;
        for (const std::string& line : noteLines) {
            // Empty lines are dropped here, whereas TwoNoteLines on sheet 2 prints them as blanks.
            if (!line.empty()) {
                AppendPrintLine(page, code, line);
            }
        }
    }
}

}  // namespace pawlodge
