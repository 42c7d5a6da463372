#pragma once
// What the check-in dialog collects for the arrival sheets besides the stay
// itself. Nothing of it is saved: it lives until the next check-in.

#include <string>

namespace pawlodge {

struct ArrivalSheetOptions {
    std::string checkInNote;         // at most 79 characters
    std::string mainSheetNote;       // lines joined by CR LF, at most 3 lines
    std::string arrivalSheetNote;    // at most 2 lines
    std::string departureSheetNote;  // at most 2 lines
    bool mainNoteRed = false;
    bool arrivalNoteRed = false;
    bool departureNoteRed = false;
    bool printSpecialNotes = false;
    bool firstVisit = false;
};

}  // namespace pawlodge
