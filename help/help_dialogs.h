#pragma once
// The static help and information dialogs: fixed pages of text with one
// button that closes them. They hold no data and change nothing.

#include <string_view>

#include "help/help_titles.h"
#include "help/picture_notes.h"
#include "ui/desk.h"

namespace pawlodge {

// Help-menu commands.
inline constexpr int kCommandSetupHelp = 11845;           // "&Setup Help"
inline constexpr int kCommandBackupAdvice = 11862;        // "&Backup Advice"
inline constexpr int kCommandColourPrintingHelp = 11870;  // "Help on:", "Colour &Printing"
inline constexpr int kCommandDeletingClientHelp = 11865;  // "Help on:", "&Deleting a Client"
inline constexpr int kCommandChangeDirectoryHelp =
    11848;                                             // "Help on:", "&Change the Data Directory"
inline constexpr int kCommandEmergencyHelp = 11873;    // "Help on:", "&Emergency!"
inline constexpr int kCommandAbout = 11847;            // "&About"
inline constexpr int kCommandSeePictureNotes = 11876;  // "See Picture Notes"

// The help dialog's template with exactly this title, or nullptr.
const DialogTemplate* FindHelpDialog(std::string_view title);

// Opens the help dialog with this title modally; the result is ignored.
// A title without a page shows nothing.
void ShowHelp(Desk& desk, std::string_view title);

// The title a Help-menu command opens (empty for "See Picture Notes", whose
// page depends on the picture, and for any other command).
std::string_view HelpTitleForCommand(int commandId);

// Handles the Help-menu commands above and returns true; any other id is
// left alone and gives false. "See Picture Notes" shows the story of the
// picture now on the main screen when it has one (and nothing otherwise).
bool RunHelpCommand(Desk& desk, int commandId, int currentPicture);

}  // namespace pawlodge
