#pragma once
// The checks of a stay's two dates as the account and arrival dialogs run them
// on OK: the arrival first (the departure is compared with it), each failure
// shown in "Apparent Date Error", and a stay of more than three weeks put to
// the person in "Long Stay Query".

#include <string>

namespace pawlodge {

struct Program;
class Desk;

// "Long Stay Query" ("More than 3 weeks?"): true when the person answers
// "Right", false for "Wrong" (or closing the box).
bool ConfirmLongStay(Desk& desk);

// Checks the arrival date as the start of a stay and records its value as the
// pending arrival (program.pendingDates). A failing date (codes 1..6) is shown
// as "Apparent Date Error" with "Arrival/Start date"; false then. The text is
// left as typed.
bool CheckArrivalDate(Program& program, const std::string& arrivalDate);

// Checks the departure date as the end of a stay, against the pending arrival
// of the last CheckArrivalDate. Codes 1..6 are shown as "Apparent Date Error"
// with "Departure/End date"; a stay of more than 21 days asks "Long Stay
// Query". True when the date is good, or the long stay is confirmed.
bool CheckDepartureDate(Program& program, const std::string& departureDate);

}  // namespace pawlodge
