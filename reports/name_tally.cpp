/*
 * Counts how often each cat name occurs and turns the counts into window lines or printed pages.
 * The tally keeps names and counts in two parallel vectors, so a row is one index into both, and
 * each step that adds or moves a row has to treat them alike. TallyCatNames leaves the rows
 * sorted; the listing and printing functions only filter them and rely on that order.
 */
#include "reports/name_tally.h"

#include <algorithm>
#include <numeric>
#include <unordered_map>
#include <utility>

#include "printing/print_job.h"
#include "reports/record_fields.h"
#include "reports/report_text.h"

namespace pawlodge {

namespace {

constexpr std::string_view kPopularJobTitle = "pop list";
constexpr const char* kHeadingGapCode = "1, 4, 0, 1, n, 000, A";
constexpr const char* kHeadingCode = "3, 4, 0, 1, n, 000, A";
constexpr const char* kNameCode = "3b, 4, 0, 1, n, 000, A";
constexpr std::size_t kNameLineWidth = 24;
// Leaves nine of the 24 characters for the count.
constexpr std::size_t kCountColumn = 15;  // the sixteenth character

// Looks names up by their letters without making a string of each.
struct NameHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view name) const {
        return std::hash<std::string_view>{}(name);
    }
};

// Most common first; equal counts keep their order of first appearance.
void SortByCount(NameTally& tally) {
    // Sorts row numbers instead of the rows, so that both vectors can be rebuilt in the same
    // order. Counts 1, 3, 3 give the order 1, 2, 0.
    std::vector<std::size_t> order(tally.tallyName.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::stable_sort(order.begin(), order.end(), [&tally](std::size_t a, std::size_t b) {
        return tally.tallyCount[a] > tally.tallyCount[b];
    });
    NameTally sorted;
    // The sorted tally replaces the old one whole, so the mode has to be carried over.
    sorted.tallyMode = tally.tallyMode;
    sorted.tallyName.reserve(order.size());
    sorted.tallyCount.reserve(order.size());
    for (std::size_t i : order) {
        sorted.tallyName.push_back(std::move(tally.tallyName[i]));
        sorted.tallyCount.push_back(tally.tallyCount[i]);
    }
    tally = std::move(sorted);
}

void AddPageHeading(PrintPage& page, int popular) {
    AppendPrintLine(page, kHeadingGapCode, " ");
    AppendPrintLine(page, kHeadingCode,
                    FormatText("The %d cats whose name occurs more than once", popular));
    AppendPrintLine(page, kHeadingCode, " ");
}

}  // namespace

NameTally TallyCatNames(const FileSystem& files, std::string_view dataDirectory,
                        const ClientIndex& index, WalkedClient* last) {
    NameTally tally;
    // Maps a name to its row in the tally. The rows are valid only while names are appended, so
    // sorting has to wait until the walk is over.
    std::unordered_map<std::string, std::size_t, NameHash, std::equal_to<>> seen;
    std::int32_t others = 0;
    WalkRecordFiles(files, dataDirectory, index, last, [&](int, std::string_view record) {
        for (int slot = 0; slot < kCatSlots; ++slot) {
            const std::string_view name = record_fields::CatName(record, slot);
            if (name.empty()) {
                continue;
            }
            const auto found = seen.find(name);
            if (found != seen.end()) {
                ++tally.tallyCount[found->second];
            } else if (tally.Distinct() < NameTally::kNames) {
                seen.emplace(std::string(name), tally.tallyName.size());
                tally.tallyName.emplace_back(name);
                tally.tallyCount.push_back(1);
            } else {
                // Counts cats, not names: two cats sharing one further name add 2.
                ++others;
            }
        }
    });
    // Sorting comes before the "(others)" row is added, so that row stays last however large its
    // count is.
    SortByCount(tally);
    if (others > 0) {
        tally.tallyName.emplace_back(kOtherNamesRow);
        tally.tallyCount.push_back(others);
    }
    return tally;
}

std::vector<std::string> NameWindowLines(const NameTally& tally, bool uniqueMode) {
    std::vector<std::string> lines;
    int listed = 0;
    for (std::size_t i = 0; i < tally.tallyName.size(); ++i) {
        const std::int32_t count = tally.tallyCount[i];
        // Skips what the mode does not want. Counts 5, 1, 1 list one name in popular mode and two
        // in unique mode.
        if (uniqueMode ? count != 1 : count <= 1) {
            continue;
        }
        lines.push_back(FormatText("\t%s\t%d", tally.tallyName[i].c_str(), count));
        ++listed;
    }
    lines.emplace_back(" ");
    lines.push_back(FormatText("%d Unique Names", listed));
    return lines;
}

// Uses the same limit as the loop in PrintPopularNames, which needs this total to recognise its
// last name.
int PopularNameCount(const NameTally& tally) {
    return static_cast<int>(std::count_if(tally.tallyCount.begin(), tally.tallyCount.end(),
                                          [](std::int32_t count) { return count > 1; }));
}

std::string PopularNameLine(std::string_view name, int count) {
    std::string line(kNameLineWidth, ' ');
    line.replace(0, std::min(name.size(), kNameLineWidth), name.substr(0, kNameLineWidth));
    const std::string number = FormatText("%d", count);
    // Written after the name, so the count replaces whatever a long name has from the sixteenth
    // character on. "Tigger" with 12 gives the name, nine spaces, "12" and seven spaces.
    line.replace(kCountColumn, std::min(number.size(), kNameLineWidth - kCountColumn),
                 number.substr(0, kNameLineWidth - kCountColumn));
    return line;
}

void PrintPopularNames(Program& program, const NameTally& tally) {
    PrintPage& page = program.printing.page;
    ResetPrintPage(page);
    const int popular = PopularNameCount(tally);
    int onPage = 0;
    int printed = 0;
    for (std::size_t i = 0; i < tally.tallyName.size(); ++i) {
        if (tally.tallyCount[i] <= 1) {
            continue;
        }
        // The heading waits until a name is due, so a tally without popular names prints nothing
        // and no page holds a heading alone.
        if (onPage == 0) {
            AddPageHeading(page, popular);
        }
        AppendPrintLine(page, kNameCode, PopularNameLine(tally.tallyName[i], tally.tallyCount[i]));
        ++onPage;
        ++printed;
        // A page goes out when it is full or when the last popular name is on it: 65 names give
        // pages of 30, 30 and 5.
        if (onPage == kPopularNamesPerPage || printed == popular) {
            PrintPageJob(program.printing, program.printer(), kPopularJobTitle, false);
            // The buffer is reused, so it must be emptied before the next heading is appended.
            ResetPrintPage(page);
            onPage = 0;
        }
    }
}

}  // namespace pawlodge
