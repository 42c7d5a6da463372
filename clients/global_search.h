#pragma once
// "&Global Search": a plain substring scan of chosen fields of every active
// client's record (and auto memo), one result line per field value that
// holds the text. The last tab-separated column of a line is the stem.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "store/client_record.h"

namespace pawlodge {

struct Program;

inline constexpr int kCommandGlobalSearch = 11777;

// Dialog "Global Search" (resource 37).
inline constexpr int kGlobalSearchDialog = 37;
inline constexpr int kGlobalSearchText = 104;
inline constexpr std::size_t kGlobalSearchTextLimit = 79;
inline constexpr int kGlobalSearchCaseSpecific = 102;
inline constexpr int kGlobalSearchCaseIndependent = 103;  // selected at open
inline constexpr int kGlobalSearchTickAll = 119;
inline constexpr int kGlobalSearchUntickAll = 120;
inline constexpr int kGlobalSearchStart = 118;

// Dialog "Matching Entries (Global Search)" (resource 38).
inline constexpr int kGlobalSearchResultsDialog = 38;
inline constexpr int kGlobalSearchResults = 101;
inline constexpr int kGlobalSearchShowDetails = 106;
inline constexpr int kGlobalSearchTabStops[] = {40, 90, 200, 250, 500, 800};

// The fields, in the order each client is searched.
enum class SearchField {
    Address,
    Telephone,  // telephone, then the mobile number
    Vet,
    Style,
    Surname,
    FirstName,
    CatName,
    CatColour,
    CatBreed,
    Notes,  // the four note lines, then the auto memo
    FavouriteFood,
    ForbiddenFood,
    Email,
};
inline constexpr int kSearchFieldCount = 13;

// The tick box of each field, in the order of SearchField.
inline constexpr std::array<int, kSearchFieldCount> kSearchFieldBoxes = {
    108, 109, 110, 107, 105, 106, 111, 113, 112, 114, 115, 116, 121};

struct GlobalSearchRequest {
    std::string text;           // at most 79 characters
    bool caseSpecific = false;  // independent: letter case is ignored
    std::array<bool, kSearchFieldCount> fields{};

    bool Searches(SearchField field) const { return fields[static_cast<int>(field)]; }
};

// "(ADDRESS)", "(TEL)", ... of a field's hits; the mobile number's and the
// memo's are "(Mob)" and "(AUTO-NOTES)". The e-mail's is "(EMAIL)"; the cat
// colour has a line form of its own and no tag.
inline constexpr std::string_view kEmailTag = "(EMAIL)";

// The lines of one client: `position` is its index slot, `stem` its index
// stem, `memo` the text of its auto memo when it has one.
std::vector<std::string> SearchClient(const GlobalSearchRequest& request,
                                      const ClientRecord& record,
                                      const std::optional<std::string>& memo, int position,
                                      std::string_view stem);

// Every active client in index order, each record read in turn into
// program.clientRecord.
std::vector<std::string> GlobalSearchLines(Program& program, const GlobalSearchRequest& request);

// Ten empty lines and "No match found", the list of a search without hits.
std::vector<std::string> NoMatchLines();

// The whole command.
void RunGlobalSearch(Program& program);

}  // namespace pawlodge
