#include "sheets/client_lists.h"

#include <cstddef>
#include <cstdint>

#include "app/state/program.h"
#include "clients/client_text.h"
#include "printing/print_job.h"
#include "printing/print_page.h"
#include "sheets/cat_table.h"
#include "sheets/client_list_lines.h"
#include "store/dates.h"
#include "store/record_file.h"

namespace pawlodge {

namespace {

constexpr std::string_view kHeaderCode = "3, 2, 0, 1, n, 000, A";

// What the cat list keeps of a client while the others are read: its cats'
// names and the rest of its lines.
struct CatListClient {
    CatNameArea cats;  // the names, copied from the record
    CatSlots slots;
    ListLine tail;
    std::int32_t inactive = 0;
};

// Fills the pages of one list: the header on each, a page handed on when it
// holds its client lines, and the last one when the entries are done.
class ListPages {
  public:
    ListPages(Program& program, const ClientListOptions& options, const ClientListPageSink& sink)
        : program_(program),
          options_(options),
          sink_(sink),
          perPage_(options.paperA5 ? kA5ClientLines : kA4ClientLines),
          runDate_(ClientListRunDate(program.Now())) {
        Begin();
    }

    void Add(std::string_view code, std::string_view line) {
        AppendPrintLine(program_.printing.page, code, line);
        if (++clientLines_ == perPage_) {
            Hand();
            Begin();
        }
    }

    // After the last entry: the page in hand goes out unless it holds only
    // the header of a page after a full one (that sheet would be blank).
    int Finish(bool anyEntry) {
        if (anyEntry && (clientLines_ > 0 || pages_ == 0)) {
            Hand();
        }
        return pages_;
    }

  private:
    void Begin() {
        PrintPage& page = program_.printing.page;
        ClearPrintPage(page);
        page.lineCount = 0;
        clientLines_ = 0;
        AppendClientListHeader(page, runDate_, options_, program_.rates.inactiveSinceDate);
    }

    void Hand() {
        ++pages_;
        sink_(program_.printing.page, pages_);
    }

    Program& program_;
    const ClientListOptions& options_;
    const ClientListPageSink& sink_;
    const int perPage_;
    const std::string runDate_;
    int clientLines_ = 0;
    int pages_ = 0;
};

// The record file of the client at `position`, into `read` (whose room is
// used again from one client to the next).
void ReadRecordOf(const Program& program, int position, ReadResult& read) {
    ReadClientFileInto(program.files, program.dataDirectory,
                       program.clientIndex.entries[static_cast<std::size_t>(position)].stem,
                       kClientRecordExtension, ClientRecord::kSize, read);
}

ClientListPageSink PrintingSink(Program& program, std::string_view title) {
    return [&program, title](PrintPage&, int pageNumber) {
        // These lists offer the print dialog for their first page only,
        // whatever the print-dialog mode.
        PrintPageJob(program.printing, program.printer(), title, pageNumber == 1);
    };
}

}  // namespace

std::string ClientListRunDate(std::int64_t now) {
    const CalendarDay day = CalendarDayOf(now);
    return FormatText("As on %s %02d/%02d/%02d",
                      kDayNames[static_cast<std::size_t>(day.weekday % 7)].data(), day.day,
                      day.month, day.year);
}

void AppendClientListHeader(PrintPage& page, std::string_view runDate,
                            const ClientListOptions& options, std::string_view inactiveSinceDate) {
    AppendPrintLine(page, kHeaderCode, " ");
    AppendPrintLine(page, kHeaderCode, " ");
    AppendPrintLine(page, kHeaderCode, runDate);
    if (options.includeInactive) {
        AppendPrintLine(page, "3, 2, 0, 1, n, 009, A",
                        "Blue = Not been since " + std::string(inactiveSinceDate));
    }
    AppendPrintLine(page, kHeaderCode, " ");
}

std::string_view ClientLineCode(std::int32_t inactive, const ClientListOptions& options) {
    if (inactive != 0) {
        return options.includeInactive ? kInactiveClientCode : std::string_view();
    }
    return options.includeActive ? kActiveClientCode : std::string_view();
}

std::vector<CatTableEntry> SortedCatTable(const Collator& collator,
                                          const std::vector<ListedClient>& clients,
                                          const std::vector<int>& positions) {
    CatTable table(collator);
    for (std::size_t k = 0; k < clients.size(); ++k) {
        for (std::size_t slot = 0; slot < kCatSlots; ++slot) {
            if (!clients[k].catName[slot].empty()) {
                table.Add(static_cast<int>(k), static_cast<int>(slot), clients[k].catName[slot]);
            }
        }
    }
    std::vector<CatTableEntry> entries;
    for (const CatPlace& place : table.Sorted()) {
        const auto k = static_cast<std::size_t>(place.client);
        entries.push_back({std::string(clients[k].catName[static_cast<std::size_t>(place.slot)]),
                           k < positions.size() ? positions[k] : 0});
    }
    return entries;
}

int ComposeCatListPages(Program& program, const ClientListOptions& options,
                        const ClientListPageSink& sink) {
    // Every readable record file is read once and what its cats' lines need
    // is kept; of the bytes only those of the owner of the cat that will be
    // last, which becomes the current client at the end.
    const int count = UsedEntryCount(program.clientIndex);
    std::vector<CatListClient> clients;
    clients.reserve(static_cast<std::size_t>(count));  // the table holds views of the names
    CatTable table(program.collator());
    table.Reserve(static_cast<std::size_t>(count) * kCatSlots);
    std::string lastOwnerBytes;
    ReadResult read;
    for (int position = 1; position <= count; ++position) {
        ReadRecordOf(program, position, read);
        if (!read.ok()) {
            continue;
        }
        const ListedClient listed = ListedClientOf(read.bytes, false);
        const int k = static_cast<int>(clients.size());
        CatListClient& client = clients.emplace_back();
        client.inactive = listed.inactive;
        client.cats = CatNameAreaOf(read.bytes);
        AddCatListTail(client.tail, listed);
        bool lastOwner = false;
        std::array<int, kCatSlots> numbers{-1, -1, -1, -1, -1, -1};
        for (std::size_t slot = 0; slot < kCatSlots; ++slot) {
            const std::string_view name = client.cats.Name(slot);
            if (name.empty()) {
                continue;
            }
            numbers[slot] = table.Add(k, static_cast<int>(slot), name);
            lastOwner = lastOwner || table.AddedLastSortsLast();
        }
        client.slots = CatSlotsOf(numbers);
        if (lastOwner) {
            lastOwnerBytes.swap(read.bytes);  // both keep a record's room
        }
    }
    const std::vector<CatPlace> sorted = table.Sorted();

    ListPages pages(program, options, sink);
    ListLine line;
    for (const CatPlace& place : sorted) {
        const CatListClient& client = clients[static_cast<std::size_t>(place.client)];
        const std::string_view code = ClientLineCode(client.inactive, options);
        if (!code.empty()) {
            pages.Add(code,
                      ComposeCatListLine(line, static_cast<std::size_t>(place.slot),
                                         client.cats.Names(), client.slots, client.tail.View()));
        }
    }
    const int printed = pages.Finish(!sorted.empty());
    if (!sorted.empty()) {
        program.clientRecord = DecodeClientRecord(lastOwnerBytes);
    }
    return printed;
}

int ComposePeopleListPages(Program& program, const ClientListOptions& options,
                           const ClientListPageSink& sink) {
    ListPages pages(program, options, sink);
    const int count = UsedEntryCount(program.clientIndex);
    ListLine line;
    std::string lastBytes;
    bool anyRead = false;
    ReadResult read;
    for (int position = 1; position <= count; ++position) {
        ReadRecordOf(program, position, read);
        if (!read.ok()) {
            continue;
        }
        const ListedClient client = ListedClientOf(read.bytes);
        const std::string_view code = ClientLineCode(client.inactive, options);
        if (!code.empty()) {
            pages.Add(code, ComposePeopleListLine(line, client));
        }
        lastBytes.swap(read.bytes);  // both keep a record's room
        anyRead = true;
    }
    if (anyRead) {
        program.clientRecord = DecodeClientRecord(lastBytes);
    }
    return pages.Finish(count > 0);
}

void PrintCatList(Program& program, const ClientListOptions& options) {
    ComposeCatListPages(program, options, PrintingSink(program, kCatListTitle));
}

void PrintPeopleList(Program& program, const ClientListOptions& options) {
    if (!options.includeActive && !options.includeInactive) {
        program.Message("No choice enetred for active/inactive", "Untickd Box");
        return;
    }
    if (!options.includeActive && program.rates.inactiveSinceDate.empty()) {
        program.Message("No date set for inactivity", "Missing Data");
        return;
    }
    ComposePeopleListPages(program, options, PrintingSink(program, kPeopleListTitle));
}

}  // namespace pawlodge
