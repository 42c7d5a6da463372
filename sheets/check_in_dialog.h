#pragma once
// The check-in dialog (resource 6, no caption) of "Make Arrival Sheet": the
// stay's dates and times, which cats come, the texts for the sheets and
// which sheets to leave out.

#include "sheets/arrival_sheet_options.h"

namespace pawlodge {

struct Program;

namespace check_in {
inline constexpr int kId = 6;
inline constexpr int kClientName = 101;
inline constexpr int kFirstCatName = 102;  // 102..107
inline constexpr int kArrivalDate = 108;
inline constexpr int kArrivalTime = 109;
inline constexpr int kDepartureDate = 110;
inline constexpr int kDepartureTime = 111;
inline constexpr int kFirstNote = 112;  // 112..115
inline constexpr int kAlert = 116;
inline constexpr int kFirstCatBox = 117;  // 117..122
inline constexpr int kLastIn = 123;
inline constexpr int kLastOut = 124;
inline constexpr int kFirstFavourite = 127;  // 127..129
inline constexpr int kFirstDislike = 130;    // 130..132
inline constexpr int kFirstOmitSheet = 141;  // 141..143
inline constexpr int kLabelNote = 144;
inline constexpr int kFirstNoteRed = 146;  // 146..149
inline constexpr int kSpecialNotes = 151;
inline constexpr int kCheckInNote = 152;
inline constexpr int kMainSheetNote = 154;
inline constexpr int kMainNoteRed = 155;
inline constexpr int kArrivalSheetNote = 156;
inline constexpr int kDepartureSheetNote = 157;
inline constexpr int kArrivalNoteRed = 158;
inline constexpr int kDepartureNoteRed = 159;
inline constexpr int kPrintSpecialNotes = 168;
inline constexpr int kFirstVisit = 169;
inline constexpr int kLabelHeading = 170;
}  // namespace check_in

// Runs the dialog for the current client (program.currentStem and
// program.clientRecord). Opening it reads the stay, sets the vaccination
// alert, copies the stay's dates into the record's last visit and writes
// both files. True when it closed with OK: the stay, the record's visit
// dates and `options` then hold what was entered, and the stay is saved.
bool RunCheckInDialog(Program& program, ArrivalSheetOptions& options);

}  // namespace pawlodge
