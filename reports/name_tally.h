#pragma once
// Statistics of the cats' names: how many cats of the register bear each
// distinct name, the window lists of popular and unique names, and the
// printed list of popular names.

#include <string>
#include <string_view>
#include <vector>

#include "app/state/program.h"
#include "printing/print_page.h"
#include "reports/register_walk.h"

namespace pawlodge {

inline constexpr std::string_view kOtherNamesRow = "(others)";
inline constexpr int kPopularNamesPerPage = 30;

// Every non-empty cat name of the active clients' records, in index and slot
// order, tallied by name (names are the same when their letters are the same,
// case included), then most common first; equal counts keep the order of
// first appearance. Past the 600th distinct name the cats of further names
// are counted together in a last row "(others)". Clients whose record does
// not read are passed over. One read of each record file.
NameTally TallyCatNames(const FileSystem& files, std::string_view dataDirectory,
                        const ClientIndex& index, WalkedClient* last = nullptr);

// The window's lines: each name of count above 1 (popular) or of count 1
// (unique) as "\t%s\t%d", then " " and "%d Unique Names" with their number.
std::vector<std::string> NameWindowLines(const NameTally& tally, bool uniqueMode);

// The number of names that more than one cat bears.
int PopularNameCount(const NameTally& tally);

// One name line: 24 characters, the name from the first, the count from the
// sixteenth.
std::string PopularNameLine(std::string_view name, int count);

// Pages of at most 30 popular names, each as its own "pop list" job without
// the print dialog. The page buffer is emptied first.
void PrintPopularNames(Program& program, const NameTally& tally);

}  // namespace pawlodge
