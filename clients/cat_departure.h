#pragma once
// The cat-departure question: when the client form finds that the name of a
// cat was blanked, it asks what happened to the cat and files it in the
// client's Other Cats file (stem + ".XC2", the last ten departed cats).

#include <string>
#include <string_view>

#include "store/client_record.h"
#include "store/departed_cats.h"

namespace pawlodge {

struct Program;

// Dialog "Change to Cats noted." (resource 50).
inline constexpr int kCatDepartureDialog = 50;
inline constexpr int kCatDepartureQuestion = 110;  // "What happened to %s ?"
inline constexpr int kCatDepartureReasonLabel = 105;
inline constexpr int kCatDepartureLost = 101;
inline constexpr int kCatDepartureDeath = 102;
inline constexpr int kCatDepartureNewHome = 103;  // selected when it opens
inline constexpr int kCatDepartureOther = 104;
inline constexpr int kCatDepartureNote = 108;
inline constexpr int kCatDepartureNoteLabel = 109;

enum class DepartureReason { Lost, Death, NewHome, Other };

// The text filed as the reason: "Lost", "" (a death), "Rehomed", "Unknown reason".
std::string_view DepartureReasonText(DepartureReason reason);

// "Born %d,   Departed %s,   age %d" with the departure date "dd/mm/yy"; for a
// cat whose year of birth was never given (0 or less): "Born ?,   Departed %s";
// for a year after the current one the age is "?".
std::string DepartureBornText(int birthYear, std::string_view departureDate, int currentYear);

// The departed cat filed for `cat`: its sex code, colour, name, breed, the note
// (first 78 characters), the born text and the reason.
DepartedCat MakeDepartedCat(const CatEntry& cat, DepartureReason reason, std::string_view note,
                            std::string_view departureDate, int currentYear);

// Slots 1..9 move down to 0..8 (the oldest departure goes) and `cat` becomes
// slot 9. The header word is kept.
void FileDepartedCat(DepartedCatFile& file, const DepartedCat& cat);

// Asks about the cat in slot `slot` (0..5) of the current client record.
// OK: the cat is filed in the client's ".XC2" file, its name is emptied in the
// record (the form compacts the slots and saves the record afterwards), the
// person is told, and the result is true. Cancel: nothing changes, false.
// False too, with nothing changed, when the slot holds no cat or the file
// could not be written (the failure is reported).
bool AskCatDeparture(Program& program, int slot);

}  // namespace pawlodge
