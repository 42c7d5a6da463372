#pragma once
// The three arrival sheets of a check-in, each composed on the program's
// print page from the current client record, the current stay and the
// check-in options:
//   Sheet 1, the admission register entry ("Arrival Sheet-1");
//   Sheet 2, the arrival half and the "House Return Sheet" ("Arrival Sheet-2");
//   Sheet 3, the pen label with the client's note book ("Return Shee (3)").
// Sheet 1 also works out what the other two use: the stay's length, the
// cats' ages and the weekday names (short ones once a cat is listed).

#include <string_view>

#include "sheets/arrival_sheet_options.h"

namespace pawlodge {

struct Program;

inline constexpr std::string_view kArrivalSheet1Title = "Arrival Sheet-1";
inline constexpr std::string_view kArrivalSheet2Title = "Arrival Sheet-2";
inline constexpr std::string_view kArrivalSheet3Title = "Return Shee (3)";

// Where the notes of the pen label begin at the latest (page line 26), and
// the most lines a page holds.
inline constexpr int kPenLabelNotesLine = 26;

void ComposeAdmissionRegister(Program& program, const ArrivalSheetOptions& options);
void ComposeArrivalReturnSheet(Program& program, const ArrivalSheetOptions& options);
void ComposePenLabel(Program& program, const ArrivalSheetOptions& options);

// True when cat slot `slot` is named and comes in this stay.
bool CatComes(const Program& program, int slot);

}  // namespace pawlodge
