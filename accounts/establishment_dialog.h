#pragma once
// Setup > "&Cattery Details" (11843), and at start-up when "NESTAB.DAT" is
// missing or "-fec" was given: the "Establishment Details" dialog, which keeps
// the cattery's details in "NESTAB.DAT".

#include <string_view>

namespace pawlodge {

struct Program;

inline constexpr std::string_view kEntryVoidText =
    "You Must Provide at least the Establishment's Name\nand the Duration of Vaccination "
    "validity.";
inline constexpr std::string_view kEntryVoidCaption = "Entry Void";
inline constexpr std::string_view kTextSizeErrorText =
    "Manager's name Text Size must be between 1 and 5 (incl)";
inline constexpr std::string_view kTextSizeErrorCaption = "Text Size Error";

// Runs the dialog on `program.establishment`. OK with the required texts
// missing shows "Entry Void" and then ends the program (`program.ended`),
// storing nothing. Gives the id the dialog closed with.
int RunEstablishmentDialog(Program& program);

// The first digit "1".."5" in `nameOnSheets`, or 0 when there is none.
int ManagerTextSizeIn(std::string_view nameOnSheets);

}  // namespace pawlodge
