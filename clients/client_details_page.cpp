/*
 * Lays out the printed details of the current client as a run of lines, each a layout code with
 * its text, appended in order to the shared print page. It works from program.clientRecord, so
 * that record must be loaded first, and it leaves the cats' ages and the weekday names in
 * program.currentStay. It only composes: the caller starts the print job afterwards.
 */
#include "clients/client_details_page.h"

#include "app/state/program.h"
#include "clients/client_details.h"
#include "clients/client_text.h"
#include "printing/print_page.h"
#include "store/dates.h"

namespace pawlodge {

void ComposeClientDetailsPage(Program& program) {
    PrintPage& page = program.printing.page;
    const ClientRecord& record = program.clientRecord;
    const CalendarDay today = CalendarDayOf(program.Now());
    const int thisYear = today.year;
    auto add = [&page](std::string_view code, std::string_view text) {
        AppendPrintLine(page, code, text);
    };

    // The page is shared between print jobs, so whatever an earlier one left must go before the
    // first line is added.
    page.lineCount = 0;
    ClearPrintPage(page);
    add("1, 4, 0, 1, n, 000, A", " ");
    // An inactive client is marked with the same four dots as in the list of all clients.
    add("2b, 4, 0, 1, n, 700, A", (record.inactive != 0 ? "...." : "") + record.style + ". " +
                                      record.firstName + " " + record.surname);
    // The century is fixed text and only the last two figures are filled in, so 2024 prints as
    // "20" and "24".
    add("4, 20, -1, 0, n, 000, A",
        FormatText("{Printed %02d/%02d/20%02d}", today.day, today.month, today.year % 100));
    add("3, 0, 0, 1, n, 000, A", " ");

    // Empty address lines are added too, unlike in the details view, so this block has the same
    // number of lines for every client.
    for (const std::string& line : record.address) {
        add("4, 5, 0, 1, n, 000, A", line);
    }
    add("4, 4, 0, 1, n, 000, A",
        " zzzz                 Telephone: " + record.telephone + "    E-Mail : " + record.email);
    add("4, 4, 0, 1, n, 000, A", "                  Mobile: " + MobileNumber(record));

    add("3, 1, 0, 5, u, 000, A", "Cats:");
    add("3, 4, 0, 5, u, 000, A", "Name");
    add("3, 7, -1, 5, u, 000, A", "Sex/Age");
    add("3, 11, -1, 5, u, 000, A", "Breed");
    add("3, 16, -1, 5, u, 000, A", "Colour");
    add("3, 21, -1, 5, u, 000, A", "Last Vac");
    add("3, 25, -1, 5, u, 000, A", "Chip/Ins");
    add("5, 0, 0, 1, n, 000, A", " ");

    int cats = 0;
    for (std::size_t s = 0; s < kCatSlots; ++s) {
        if (record.catName[s].empty()) {
            continue;
        }
        ++cats;
        // A cat whose year of birth is unknown or impossible has no age to show.
        const std::optional<int> age = CatAge(thisYear, record.catBirthYear[s]);
        // Ages are kept by cat slot, not by printed row. An unknown age is stored as 0 but printed
        // as '?', so a reader of catAge cannot tell it from a kitten's.
        program.currentStay.catAge[s] = age.value_or(0);
        add("3b, 3, 0, 1, n, 000, A", record.catName[s]);
        const char sex = CatSexLetter(record.catSex[s]);
        add("3, 8, -1, 1, n, 000, A",
            age ? FormatText("%c/%d", sex, *age) : FormatText("%c/?", sex));
        add("3, 11, -1, 1, n, 000, A", record.catBreed[s]);
        add("3, 16, -1, 1, n, 000, A", record.catColour[s]);
        add("3, 22, -1, 1, n, 000, A", LastVaccinationText(record.catLastVac[s]));
        add("3, 25, -1, 1, n, 000, A",
            ChipInsuranceMarks(record.catChipped[s], record.catInsured[s]));
        add("2, 29, -1, 1, n, 000, A", " ");
    }
    // Carries on from the number of cats printed and adds one filler line for each slot left: two
    // cats in six slots give four fillers.
    for (; cats < kCatSlots; ++cats) {
        add("2, 1, 0, 4, n, 000, A", " ");
    }

    const auto& likes = record.favouriteFoods[0];
    const auto& hates = record.forbiddenFoods[0];
    add("3, 0, 0, 1, n, 000, A", " ");
    add("4b, 4, 0, 1, u, 000, A", "Favs:");
    add("4, 7, -1, 1, n, 000, A", likes[0] + ", " + likes[1] + ", " + likes[2]);
    add("4b, 4, 0, 1, u, 000, A", "Hates:");
    add("4, 7, -1, 1, n, 000, A", hates[0] + ", " + hates[1] + ", " + hates[2]);
    add("4, 0, 0, 1, n, 000, A", " ");
    add("4b, 4, 0, 1, u, 000, A", "Vet is:");
    add("4, 7, -1, 1, n, 000, A", record.vet);
    add("4, 0, 0, 0, n, 000, A", " ");

    add("3, 1, 0, 5, u, 000, A", "Notes: ");
    // Empty notes are printed as well, so the notes block keeps a fixed number of lines.
    for (const std::string& note : record.notes) {
        add("4, 4, 0, 1, n, 000, A", note);
    }
    add("4, 4, 0, 1, n, 000, A", " ");
    add("4b, 4, 0, 1, u, 000, A", "Last-in/out:");
    add("4, 8, -1, 1, n, 000, A", record.lastIn + " -> " + record.lastOut);

    // The weekday names of the stay's dates, as the arrival sheets keep them.
    CurrentStay& stay = program.currentStay;
    // Without a date there is no weekday to look up, and the stored name stays as it was. The same
    // holds for the departure below.
    if (!stay.arrivalDate.empty()) {
        stay.arrivalWeekday = std::string(DayName(false, stay.arrivalDate));
    }
    if (!stay.departureDate.empty()) {
        stay.departureWeekday = std::string(DayName(false, stay.departureDate));
    }
}

}  // namespace pawlodge
