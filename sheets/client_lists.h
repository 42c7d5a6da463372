#pragma once
// The client address books of Print Jobs, "Client Lists": the cat list (one
// line per named cat, in cat-name order) and the people list (one line per
// client, in index order), for active clients, inactive ones or both, on A4
// (70 client lines a page) or A5 (30) paper. Every page starts with the same
// header; each is printed as one job, the print dialog offered for the
// first page only.
//
// A walk over the register reads each client's record file once and takes
// from it only the fields the lines print; the last client read stays in
// program.clientRecord.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "sheets/client_list_lines.h"
#include "sheets/listed_client.h"
#include "store/client_record.h"

namespace pawlodge {

struct Program;
class Collator;
struct PrintPage;

inline constexpr std::string_view kCatListTitle = "cat list";
inline constexpr std::string_view kPeopleListTitle = "people list";
inline constexpr int kA5ClientLines = 30;
inline constexpr int kA4ClientLines = 70;

inline constexpr std::string_view kActiveClientCode = "5, 2, 0, 1, n, 000, A";
inline constexpr std::string_view kInactiveClientCode = "5, 2, 0, 1, n, 009, A";

struct ClientListOptions {
    bool paperA5 = true;
    bool catOrder = false;
    bool clientOrder = true;
    bool includeInactive = false;
    bool includeActive = true;
};

// One entry of the cat list's table: a cat's name and the index position of
// its owner.
struct CatTableEntry {
    std::string catName;
    int position = 0;
};

// Receives each finished page with its number (from 1); it prints it.
using ClientListPageSink = std::function<void(PrintPage& page, int pageNumber)>;

// --- the pieces of a page ---

// The header at the top of every page: the day of the run and, when
// inactive clients are included, the inactivity date in blue.
void AppendClientListHeader(PrintPage& page, std::string_view runDate,
                            const ClientListOptions& options, std::string_view inactiveSinceDate);
// "As on Friday 18/12/2026" for `now`.
std::string ClientListRunDate(std::int64_t now);

// The code of a client's line, or "" when the options leave the client out.
std::string_view ClientLineCode(std::int32_t inactive, const ClientListOptions& options);

// The cat table of these clients (each paired with its index position):
// one entry per named cat, sorted by cat name with the collator; names that
// compare equal keep their order in the register (client by client, slot by
// slot), as a stable sort of the whole table leaves them.
std::vector<CatTableEntry> SortedCatTable(const Collator& collator,
                                          const std::vector<ListedClient>& clients,
                                          const std::vector<int>& positions);

// --- the lists ---

// Composes every page of the list on program.printing.page and hands each to
// `sink`; the number of pages.
int ComposeCatListPages(Program& program, const ClientListOptions& options,
                        const ClientListPageSink& sink);
int ComposePeopleListPages(Program& program, const ClientListOptions& options,
                           const ClientListPageSink& sink);

// The same, each page printed as a job ("cat list", "people list"). The
// people list first refuses a choice of neither kind of client, and one of
// inactive clients only when no inactivity date is set.
void PrintCatList(Program& program, const ClientListOptions& options);
void PrintPeopleList(Program& program, const ClientListOptions& options);

// Print Jobs, "Client Lists" (11878): the dialog, then the chosen list.
inline constexpr int kCommandClientLists = 11878;
void RunClientLists(Program& program);

}  // namespace pawlodge
