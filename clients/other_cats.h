#pragma once
// The Other Cats list (dialog "Other Cats", resource 52) of the current
// client: its departed cats together with either the older notes on cats
// (stem + ".XCT") or the client's note book (stem + ".NTS").

#include <string>
#include <vector>

#include "store/client_record.h"
#include "ui/file_system.h"

namespace pawlodge {

struct Program;

inline constexpr int kOtherCatsDialog = 52;
inline constexpr int kOtherCatsList = 101;
inline constexpr int kOtherCatsHeading = 102;

enum class OtherCatsForm {
    OtherCats,     // "See Other Cats": older notes on cats, then departed cats
    SpecialNotes,  // "See Special Notes": note book lines, then departed cats
};

struct OtherCatsPage {
    std::string heading;
    std::vector<std::string> lines;
};

// The heading and lines of the list for `record` (its stem names the files).
OtherCatsPage ComposeOtherCats(const FileSystem& files, std::string_view dataDirectory,
                               const ClientRecord& record, OtherCatsForm form);

// Shows the list for the current client record.
void ShowOtherCats(Program& program, OtherCatsForm form);

}  // namespace pawlodge
