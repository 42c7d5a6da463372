/*
 * Composes the numbered listing of the whole register and prints it. ComposeClientListingPages
 * builds each page in the one shared program.printing.page and hands it to the sink, which must be
 * done with it on return because the next round clears it. PrintClientListing supplies a sink that
 * prints each page as its own job.
 */
#include "sheets/client_listing.h"

#include "app/state/program.h"
#include "clients/client_text.h"
#include "printing/print_job.h"
#include "printing/print_page.h"

namespace pawlodge {

namespace {

std::string ListingCats(const ClientRecord& record) {
    std::string cats;
    for (const std::string& name : record.catName) {
        if (name.empty()) {
            continue;
        }
        if (!cats.empty()) {
            cats += ", ";
        }
        cats += name;
    }
    return cats;
}

}  // namespace

std::string ClientListingHeading(int clients, std::int64_t now, int pageNumber) {
    const CalendarDay day = CalendarDayOf(now);
    // The century is fixed text, so only years 2000 to 2099 come out right: 2026 % 100 is 26,
    // printed as "2026".
    return FormatText("%d Registered Clients at  %d:%02d hrs.  %02d/%02d/20%02d  -  Page %d",
                      clients, day.hour, day.minute, day.day, day.month, day.year % 100,
                      pageNumber);
}

std::string ClientListingLine(const ClientRecord& record) {
    std::string line = record.inactive != 0 ? "...." : "";
    // All four address lines go in with their spaces, even when empty.
    line += record.surname + " " + record.firstName + "  (" + ListingCats(record) + ")   " +
            record.address[0] + " " + record.address[1] + " " + record.address[2] + " " +
            record.address[3] + "  -  " + record.telephone;
    return line;
}

int ComposeClientListingPages(Program& program, const ClientListPageSink& sink) {
    const int count = UsedEntryCount(program.clientIndex);
    const std::int64_t now = program.Now();  // one time for every page
    PrintPage& page = program.printing.page;
    int position = 1;
    int pageNumber = 0;
    // The test comes last so that an empty register still gets its page. `position` runs on across
    // pages: 130 clients end at 131 after page 2, with no blank third page, while 131 clients need
    // a third.
    do {
        ClearPrintPage(page);
        page.lineCount = 0;
        ++pageNumber;
        AppendPrintLine(page, "2, 2, 0, 1, n, 000, A", " ");
        AppendPrintLine(page, "3b, 2, 0, 1, n, 000, C",
                        ClientListingHeading(count, now, pageNumber));
        AppendPrintLine(page, "2, 2, 0, 1, n, 000, A", " ");
        for (int k = 0; k < kClientListingPerPage && position <= count; ++k, ++position) {
            // This replaces the current client, so afterwards program.clientRecord holds the last
            // one listed, not the one the caller had.
            program.clientRecord = LoadClientRecord(program.files, program.dataDirectory,
                                                    ClientEntry(program.clientIndex, position).stem)
                                       .record;
            AppendPrintLine(page, "5, 2, 0, 1, n, 000, A", ClientListingLine(program.clientRecord));
        }
        sink(page, pageNumber);
    } while (position <= count);
    return pageNumber;
}

void PrintClientListing(Program& program) {
    ComposeClientListingPages(program, [&program](PrintPage& page, int pageNumber) {
        // NormalShowDialog is asked only for page 1; later pages go out without the dialog.
        PrintPageJob(program.printing, program.printer(), kClientListingTitle,
                     pageNumber == 1 && NormalShowDialog(program.printing));
        ClearPrintPage(page);
    });
}

}  // namespace pawlodge
