#pragma once
// What the dialogs say about a date that failed its check, and the
// "Apparent Date Error" box (resource 16) that shows it. Used by the client
// form and by the account and arrival dialogs.

#include <string_view>

#include "ui/desk.h"

namespace pawlodge {

inline constexpr int kApparentDateErrorDialogId = 16;
inline constexpr int kApparentDateErrorMessageId = 101;  // first label: the message
inline constexpr int kApparentDateErrorFieldId = 102;    // second label: the date's name
inline constexpr int kApparentDateErrorCloseId = 2;      // "Close"

// Date-check codes beyond ValidateDate's, used by some dialogs.
inline constexpr int kDateBackdated = 5;
inline constexpr int kDateSuspiciousBirth = 8;
inline constexpr int kDateWrongDates = 9;

// The names of the dates the box reports.
inline constexpr std::string_view kArrivalDateName = "Arrival/Start date";
inline constexpr std::string_view kDepartureDateName = "Departure/End date";
inline constexpr std::string_view kLastVacDateName = "Last Vac";

// The message of a date-check code 1..9; empty for any other code.
std::string_view DateCheckMessage(int code);

// Shows "Apparent Date Error" with the code's message and the date's name
// until the person closes it.
void ShowApparentDateError(Desk& desk, int code, std::string_view dateName);

}  // namespace pawlodge
