// Sheet 2, cut in half: the arrival details on top, the "House Return Sheet"
// (the departure details) below.
#include "app/state/program.h"
#include "clients/client_details.h"
#include "clients/client_text.h"
#include "printing/colour_options.h"
#include "printing/note_lines.h"
#include "printing/print_page.h"
#include "sheets/arrival_sheets.h"
#include "sheets/sheet_text.h"
#include "sheets/vaccination_check.h"
#include "store/dates.h"

namespace pawlodge {

namespace {

constexpr std::string_view kPlainNoteCode = "4, 4, 0, 1, n, 000, A";
// Used only when the note's own red option is ticked; the colour options of the sheets are not
// asked.
constexpr std::string_view kRedNoteCode = "4, 4, 0, 1, u, 900, A";
constexpr std::string_view kFootCode = "2, 6, -10, 5, n, 010, A";
constexpr std::string_view kGapCode = "5, 12, 0, 3, n, 000, A";

// Empty lines keep their commas: an address with only the first two lines A and B gives "A, B, ,
// ".
std::string FourAddressLines(const ClientRecord& record) {
    return record.address[0] + ", " + record.address[1] + ", " + record.address[2] + ", " +
           record.address[3];
}

// The cats that come, each name in its sex's colour for this half; the
// number listed.
int CatLines(Program& program, PrintPage& page, ColourSheet half) {
    const ClientRecord& record = program.clientRecord;
    const int thisYear = CalendarYear(program.Now());
    int listed = 0;
    for (int slot = 0; slot < kCatSlots; ++slot) {
        // This is the same test as on sheet 1, so both sheets list the same cats in the same slot
        // order.
        if (!CatComes(program, slot)) {
            continue;
        }
        const auto s = static_cast<std::size_t>(slot);
        AppendPrintLine(page,
                        CatNameCode(program.printing.colourSheetFlags, half,
                                    "2b, 5, 0, 1, n, 000, A", record.catSex[s]),
                        record.catName[s]);
        // Colour, sex and age go into one bracket, for example "(Black F 4)". The string made by
        // CatAgeText lives until the whole call is done, so its c_str() stays valid while
        // FormatText reads it.
        AppendPrintLine(
            page, "3, 12, -1, 1, n, 000, A",
            FormatText("(%s %c %s)", record.catColour[s].c_str(), CatSexLetter(record.catSex[s]),
                       CatAgeText(thisYear, record.catBirthYear[s]).c_str()));
        ++listed;
    }
    // ArrivalHalf uses the number to fill up its list; ReturnHalf has no filler and ignores it.
    return listed;
}

// The first two lines of a note, when there is one; an empty line prints
// as a blank.
void TwoNoteLines(PrintPage& page, std::string_view note, bool red) {
    // An empty note adds nothing to the page, while a note with any text adds exactly two lines,
    // even if it has only one line itself.
    if (note.empty()) {
        return;
    }
    SplitNoteLines(page, note);
    // The arrival and the departure note both pass through page.noteLines, so the result is copied
    // before AppendPrintLine is given the page again. The loop needs at least two entries in it.
    const auto noteLines = page.noteLines;
    for (int line = 0; line < 2; ++line) {
        const std::string& text = noteLines[static_cast<std::size_t>(line)];
        if (text.empty()) {
            AppendPrintLine(page, kPlainNoteCode, " ");
        } else {
            AppendPrintLine(page, red ? kRedNoteCode : kPlainNoteCode, text);
        }
    }
}

// Account names count as a foot too. With only those filled in, Foot takes the close layout and
// appends three empty foot lines.
bool ArrivalFootIsEmpty(const EstablishmentRecord& establishment) {
    return establishment.arrivalFootLine1.empty() && establishment.arrivalFootLine2.empty() &&
           establishment.arrivalFootLine3.empty() && establishment.accountNames.empty();
}

// The weekday names and the length of the stay are read as they stand, so ComposeAdmissionRegister
// has to have set them for this stay. The weekday names are the short ones if it listed a cat.
void ArrivalHalf(Program& program, PrintPage& page, const ArrivalSheetOptions& options,
                 bool departInColour) {
    const ClientRecord& record = program.clientRecord;
    const CurrentStay& stay = program.currentStay;
    // Copying the unit into a string guarantees the closing zero byte that %s needs below.
    const std::string unit(StayUnit(program.rates.chargePerDay));

    AppendPrintLine(page, "2, 12, 0, 3, n, 000, A", " ");
    AppendPrintLine(page, "2, 12, 0, 3, n, 000, A", " ");
    AppendPrintLine(page, "2, 9, 50, 3, u, 000, A", "C 0 M I N G  S O O N");
    AppendPrintLine(page, "3, 12, 0, 3, n, 000, A", " ");
    AppendPrintLine(page, "3b, 4, 0, 3, n, 000, A", FullName(record) + "  with:");
    const bool needCertificate =
        NeedsCertificate(record, stay, program.establishment.vaccinationYears);
    // The entry is appended in either case, with an empty text when no certificate is needed, so
    // the number of page entries does not depend on the vaccinations.
    AppendPrintLine(page, "3b, 18, -1, 3, n, 300, A",
                    needCertificate ? kNeedCertificate : std::string_view());
    AppendPrintLine(page, kGapCode, " ");

    const int listed = CatLines(program, page, ColourSheet::ArrivalSheet2Arrival);

    AppendPrintLine(page, "3, 12, 0, 3, n, 000, A", " ");
    // A missing arrival time prints as "(?)" here, whereas sheet 1 leaves the brackets out.
    AppendPrintLine(page, "2, 7, 0, 5, n, 000, A",
                    "Arrives: " + stay.arrivalWeekday + " " + stay.arrivalDate + " (" +
                        (stay.arrivalTime.empty() ? std::string("?") : stay.arrivalTime) + ")");
    // The two codes differ only in their colour field, 099 against 000. The choice follows the
    // option for the departure half although this line stands in the arrival half.
    AppendPrintLine(page, departInColour ? "2b, 7, 0, 5, n, 099, A" : "2b, 7, 0, 5, n, 000, A",
                    FormatText("Leaves: %s %s   (Stays %d %s)", stay.departureWeekday.c_str(),
                               stay.departureDate.c_str(), stay.stayLength, unit.c_str()));
    // The list is filled up to five entries: 2 cats get 3 blanks, and 5 or more get none.
    for (int filler = listed; filler < 5; ++filler) {
        AppendPrintLine(page, "5, 7, 0, 5, n, 000, A", " ");
    }
    TwoNoteLines(page, options.arrivalSheetNote, options.arrivalNoteRed);

    AppendPrintLine(page, "3, 12, 0, 1, n, 000, A", " ");
    AppendPrintLine(page, "4, 8, 0, 1, n, 000, A", FourAddressLines(record));
    AppendPrintLine(page, "4, 12, 0, 1, n, 000, A", "Telephone: " + record.telephone);
    AppendPrintLine(page, "4, 12, 0, 1, n, 000, A", "Mobile: " + MobileNumber(record));
    AppendPrintLine(page, "1, 12, 0, 1, n, 000, A", " ");
    AppendPrintLine(page, "5, 12, 0, 1, n, 000, A", " ");
}

// Like ArrivalHalf this only reads the stay. The cats are listed again under the departure half's
// own colour option, so the same name can print differently in the two halves.
void ReturnHalf(Program& program, PrintPage& page, bool departInColour) {
    const ClientRecord& record = program.clientRecord;
    const CurrentStay& stay = program.currentStay;
    const std::string unit(StayUnit(program.rates.chargePerDay));

    AppendPrintLine(page, "2, 9, 50, 3, u, 000, A", "House Return Sheet");
    AppendPrintLine(page, "3, 12, 0, 3, n, 000, A", " ");
    // The gap is a fixed 21 blanks, so the vet's name moves to the right as the client's name gets
    // longer.
    AppendPrintLine(page, "3b, 4, 0, 3, n, 000, A",
                    FullName(record) + std::string(21, ' ') + "{Vet: " + record.vet + "}");
    AppendPrintLine(page, kGapCode, " ");

    CatLines(program, page, ColourSheet::ArrivalSheet2Depart);

    AppendPrintLine(page, kGapCode, " ");
    AppendPrintLine(page, "2, 7, 0, 5, n, 000, A",
                    FormatText("Leaving: %s %s   (Staying: %d %s)", stay.departureWeekday.c_str(),
                               stay.departureDate.c_str(), stay.stayLength, unit.c_str()));
    AppendPrintLine(page, departInColour ? "2, 7, 0, 5, n, 099, A" : "2, 7, 0, 5, n, 000, A",
                    "Arrived: " + stay.arrivalWeekday + " " + stay.arrivalDate);
}

// Without an arrival foot the pick-up details are spaced out; with one they
// are close together and the foot lines follow.
void Foot(Program& program, PrintPage& page, const ArrivalSheetOptions& options) {
    const ClientRecord& record = program.clientRecord;
    const EstablishmentRecord& establishment = program.establishment;
    // Built once for both layouts below. Without a departure time only the label is printed.
    const std::string pickUp = "Pick-up Time:    " + program.currentStay.departureTime;

    AppendPrintLine(page, "2, 18, -180, 4, n, 010, A", "");
    // Both layouts print the pick-up lines, the departure note, the address and the numbers, each
    // with its own calls. A change to one of these details has to be made in both; the spaced
    // layout returns before the close one starts.
    if (ArrivalFootIsEmpty(establishment)) {
        AppendPrintLine(page, kGapCode, " ");
        AppendPrintLine(page, kFootCode, pickUp);
        AppendPrintLine(page, kGapCode, " ");
        AppendPrintLine(page, kFootCode, "Destination:");
        AppendPrintLine(page, kGapCode, " ");
        AppendPrintLine(page, kFootCode, "Contact:");
        TwoNoteLines(page, options.departureSheetNote, options.departureNoteRed);
        AppendPrintLine(page, "1, 12, 0, 3, n, 000, A", " ");
        AppendPrintLine(page, "4, 4, 0, 1, n, 000, A", FourAddressLines(record));
        AppendPrintLine(page, "4, 12, 0, 1, n, 000, A", "Telephone: " + record.telephone);
        AppendPrintLine(page, "4, 12, 0, 1, n, 000, A", "Mobile: " + MobileNumber(record));
        AppendPrintLine(page, "1, 12, 0, 3, n, 000, A", " ");
        AppendPrintLine(page, "1, 12, 0, 3, n, 000, A", " ");
        return;
    }
    // In this layout no gaps separate the three pick-up lines, and the address and telephone
    // number share a line, which leaves room for the foot.
    AppendPrintLine(page, kFootCode, pickUp);
    AppendPrintLine(page, kFootCode, "Destination:");
    AppendPrintLine(page, kFootCode, "Contact:");
    TwoNoteLines(page, options.departureSheetNote, options.departureNoteRed);
    AppendPrintLine(page, kGapCode, " ");
    AppendPrintLine(page, "4, 4, 0, 1, n, 000, A",
                    FourAddressLines(record) + " (Telephone: " + record.telephone);
    AppendPrintLine(page, "4, 12, 0, 1, n, 000, A", "Mobile: " + MobileNumber(record));
    AppendPrintLine(page, "1, 12, 0, 3, n, 000, A", " ");
    AppendPrintLine(page, "1, 12, 0, 3, n, 000, A", " ");
    // The three foot lines are appended without a test, so an empty one still takes its entry and
    // the others keep their order.
    AppendPrintLine(page, "4, 2, 0, 1, n, 000, A", establishment.arrivalFootLine1);
    AppendPrintLine(page, "4, 2, 0, 1, n, 000, A", establishment.arrivalFootLine2);
    AppendPrintLine(page, "4, 2, 0, 1, n, 000, A", establishment.arrivalFootLine3);
}

}  // namespace

// Clearing the shared page discards whatever sheet was composed before, so that sheet must be
// finished with by then. Lines are only ever appended, so the order of the three calls below is
// the order on the paper from top to bottom.
void ComposeArrivalReturnSheet(Program& program, const ArrivalSheetOptions& options) {
    PrintPage& page = program.printing.page;
    ClearPrintPage(page);
    page.lineCount = 0;
    // Looked up once and handed to both halves, so that they follow the same option.
    const bool departInColour =
        PrintsInColour(program.printing.colourSheetFlags, ColourSheet::ArrivalSheet2Depart);

    ArrivalHalf(program, page, options, departInColour);
    ReturnHalf(program, page, departInColour);
    Foot(program, page, options);

    const RateTable& rates = program.rates;
    // A name or an amount is enough to print the question. The name "Bath" gives "Bath   YES
    // NO"; an amount without a name prints only the two answers. The colour options are not
    // consulted for its code.
    if (!rates.standardExtraName.empty() || rates.standardExtraAmount > 0.0f) {
        AppendPrintLine(page, "4, 0, 0, 3, n, 800, A", rates.standardExtraName + "   YES    NO");
    }
}

}  // namespace pawlodge
