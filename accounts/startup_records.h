#pragma once
// The records that price and print accounts: loaded at start with their
// warnings, and the account files put in order at exit.

#include <string_view>

namespace pawlodge {

struct Program;

inline constexpr std::string_view kNoRatesCaption = "No Rates Set";
inline constexpr std::string_view kNoRatesText =
    "You do not have any Boarding Charges set for this Cattery!\n\nPlease go straight to "
    "Setup|Set Rates\nbefore proceeding to use this program or\nI shall not know how much to "
    "charge your boarders\nHowever, if you have already entered details and have been using "
    "Pawlodge\nthen it would seem that some information has been lost in your computer.\nIf "
    "this is the case, just press OK on this screen\nthen when the normal Pawlodge scree comes "
    "up,\ngo to 'Setup|Change data Set' and enter the addresss of your data folder!\nEverything "
    "will then be restored to normal!";
inline constexpr std::string_view kEurosNotSetCaption = "Euros not Set!";
inline constexpr std::string_view kEurosNotSetText = "Please Set the Euro-Exchange Rate";
inline constexpr std::string_view kBackupAlertCaption = "Backup Alert";
inline constexpr std::string_view kNeverBackedUpText =
    "You have never backedup your precious Pawlodge Data";
// Followed by the time of the last backup, "hh:mm on dd/mm/yy".
inline constexpr std::string_view kNotBackedUpSinceText =
    "You have not backed up your Pawlodge Data since\n ";

// Runs right after the data set is open: rates, establishment, euro rate,
// derived colour and standard-extra values, the warnings and the backup alert.
// Stops at once when the Establishment Details dialog ends the program.
void RunStartUpRecords(Program& program);

// The same records loaded again, with the values derived from them, as a new
// start would see them but without its dialog and warnings: after a restore
// has replaced the files they came from.
void ReloadDataSetRecords(Program& program);

// At exit, after the index is sorted and saved: every active client's
// account file in account-number order.
void RunExitTidy(Program& program);

}  // namespace pawlodge
