#include "sheets/client_lists.h"

#include <algorithm>
#include <cstddef>
#include <unordered_map>
#include <utility>

#include "app/state/program.h"
#include "clients/client_text.h"
#include "printing/print_job.h"
#include "printing/print_page.h"
#include "store/dates.h"
#include "store/text_helpers.h"

namespace pawlodge {

namespace {

constexpr std::string_view kHeaderCode = "3, 2, 0, 1, n, 000, A";

std::string Cut(std::string line) {
    if (line.size() > kClientListLineMax) {
        line.resize(kClientListLineMax);
    }
    return line;
}

// The cats part of a cat-list line: the entry's cat, then the owner's other
// cats; a "," follows such a name whenever the next slot holds a name.
std::string CatListCats(std::string_view catName, const ClientRecord& owner) {
    std::string cats = std::string(catName) + ", ";
    for (int slot = 0; slot < kCatSlots; ++slot) {
        const std::string& name = owner.catName[static_cast<std::size_t>(slot)];
        if (name.empty() || name == catName) {
            continue;
        }
        cats += name;
        if (slot + 1 < kCatSlots && !owner.catName[static_cast<std::size_t>(slot + 1)].empty()) {
            cats += ",";
        }
    }
    return cats;
}

std::string PeopleListCats(const ClientRecord& record) {
    std::string cats;
    for (const std::string& name : record.catName) {
        if (name.empty()) {
            continue;
        }
        if (!cats.empty()) {
            cats += ",";
        }
        cats += name;
    }
    return cats;
}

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

    void Add(std::string_view code, const std::string& line) {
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

ClientListPageSink PrintingSink(Program& program, std::string_view title) {
    return [&program, title](PrintPage&, int pageNumber) {
        // These lists offer the print dialog for their first page only,
        // whatever the print-dialog mode.
        PrintPageJob(program.printing, program.printer(), title, pageNumber == 1);
    };
}

}  // namespace

std::string MobilePart(const ClientRecord& record) {
    const std::string number = MobileNumber(record);
    return number.size() < 2 ? std::string() : "Mob:" + number;
}

std::string AddressPart(const ClientRecord& record) {
    std::string address;
    for (const std::string& line : record.address) {
        if (line.empty()) {
            continue;
        }
        if (!address.empty()) {
            address += ",";
        }
        address += line;
    }
    return address;
}

std::string CatListLine(std::string_view catName, const ClientRecord& owner) {
    return Cut(CatListCats(catName, owner) + "   (" + owner.firstName + " " + owner.surname +
               ")  " + owner.telephone + ",  " + MobilePart(owner) + ", " + AddressPart(owner) +
               " {" + owner.vet + "}");
}

std::string PeopleListLine(const ClientRecord& record) {
    return Cut(record.surname + " " + record.firstName + "   (" + PeopleListCats(record) + ") " +
               record.telephone + ", " + MobilePart(record) + ", " + AddressPart(record) + " {" +
               record.vet + "}");
}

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

std::string_view ClientLineCode(const ClientRecord& record, const ClientListOptions& options) {
    if (record.inactive != 0) {
        return options.includeInactive ? kInactiveClientCode : std::string_view();
    }
    return options.includeActive ? kActiveClientCode : std::string_view();
}

std::vector<CatTableEntry> SortedCatTable(const Collator& collator,
                                          const std::vector<ClientRecord>& records,
                                          const std::vector<int>& positions) {
    // The table in register order, each entry naming one of the distinct
    // names (most cats share their names with others).
    std::vector<std::string_view> names;
    std::unordered_map<std::string_view, int> nameNumber;
    // Each entry with its place in the register-order table.
    std::vector<std::vector<std::pair<int, CatTableEntry>>> entriesOfName;
    int place = 0;
    for (std::size_t k = 0; k < records.size() && k < positions.size(); ++k) {
        for (const std::string& name : records[k].catName) {
            if (name.empty()) {
                continue;
            }
            const auto [at, added] = nameNumber.try_emplace(name, static_cast<int>(names.size()));
            if (added) {
                names.push_back(name);
                entriesOfName.emplace_back();
            }
            entriesOfName[static_cast<std::size_t>(at->second)].push_back(
                {place++, CatTableEntry{name, positions[k]}});
        }
    }

    // The distinct names in order; names the collator holds equal keep the
    // order of their entries in the register, as a stable sort of the whole
    // table would.
    std::vector<int> order(names.size());
    for (std::size_t n = 0; n < order.size(); ++n) {
        order[n] = static_cast<int>(n);
    }
    auto nameOf = [&names](int n) { return names[static_cast<std::size_t>(n)]; };
    std::stable_sort(order.begin(), order.end(),
                     [&](int a, int b) { return collator.Compare(nameOf(a), nameOf(b)) < 0; });

    std::vector<CatTableEntry> table;
    table.reserve(static_cast<std::size_t>(place));
    std::vector<std::pair<int, CatTableEntry>> group;
    for (std::size_t first = 0; first < order.size();) {
        std::size_t end = first + 1;
        while (end < order.size() &&
               collator.Compare(nameOf(order[first]), nameOf(order[end])) == 0) {
            ++end;
        }
        group.clear();
        for (std::size_t g = first; g < end; ++g) {
            const auto& entries = entriesOfName[static_cast<std::size_t>(order[g])];
            group.insert(group.end(), entries.begin(), entries.end());
        }
        if (end - first > 1) {
            std::sort(group.begin(), group.end(),
                      [](const auto& a, const auto& b) { return a.first < b.first; });
        }
        for (auto& [unused, entry] : group) {
            table.push_back(std::move(entry));
        }
        first = end;
    }
    return table;
}

int ComposeCatListPages(Program& program, const ClientListOptions& options,
                        const ClientListPageSink& sink) {
    // Every readable record is read once and kept for the owner's details.
    std::vector<ClientRecord> records;
    std::vector<int> positions;
    records.reserve(static_cast<std::size_t>(UsedEntryCount(program.clientIndex)));
    std::vector<int> recordOfPosition(static_cast<std::size_t>(ClientIndex::kSlots), -1);
    const int count = UsedEntryCount(program.clientIndex);
    for (int position = 1; position <= count; ++position) {
        Loaded<ClientRecord> loaded = LoadClientRecord(
            program.files, program.dataDirectory, ClientEntry(program.clientIndex, position).stem);
        if (!loaded.ok()) {
            continue;
        }
        recordOfPosition[static_cast<std::size_t>(position)] = static_cast<int>(records.size());
        records.push_back(std::move(loaded.record));
        positions.push_back(position);
    }
    const std::vector<CatTableEntry> table = SortedCatTable(program.collator(), records, positions);

    ListPages pages(program, options, sink);
    const ClientRecord* lastOwner = nullptr;
    for (const CatTableEntry& entry : table) {
        const int k = recordOfPosition[static_cast<std::size_t>(entry.position)];
        const ClientRecord& owner = records[static_cast<std::size_t>(k)];
        lastOwner = &owner;
        const std::string_view code = ClientLineCode(owner, options);
        if (!code.empty()) {
            pages.Add(code, CatListLine(entry.catName, owner));
        }
    }
    const int printed = pages.Finish(!table.empty());
    if (lastOwner != nullptr) {
        program.clientRecord = *lastOwner;
    }
    return printed;
}

int ComposePeopleListPages(Program& program, const ClientListOptions& options,
                           const ClientListPageSink& sink) {
    ListPages pages(program, options, sink);
    const int count = UsedEntryCount(program.clientIndex);
    for (int position = 1; position <= count; ++position) {
        Loaded<ClientRecord> loaded = LoadClientRecord(
            program.files, program.dataDirectory, ClientEntry(program.clientIndex, position).stem);
        program.clientRecord = std::move(loaded.record);
        if (!loaded.ok()) {
            continue;
        }
        const std::string_view code = ClientLineCode(program.clientRecord, options);
        if (!code.empty()) {
            pages.Add(code, PeopleListLine(program.clientRecord));
        }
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
