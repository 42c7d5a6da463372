/*
 * Names the help pages by their dialog titles and gathers them in kAllHelpTitles. FindHelpDialog
 * first looks for a title in that list and then for a template with the same title, so a page
 * opens when both hold exactly the same text. HelpTitleForCommand picks from the same constants
 * for the Help menu.
 */
#pragma once
// The titles of the static help dialogs. A Help button opens its page with
// ShowHelp(desk, title); the title is the dialog's own, spaces included.

#include <array>
#include <string_view>

namespace pawlodge {

inline constexpr std::string_view kHelpInitial = "Initial Help";
inline constexpr std::string_view kHelpBackupAdvice = "Advice on Backingup";
inline constexpr std::string_view kHelpColourPrinting = "Help on Colour Printing";
// The blank at the end counts, here and in kHelpBackup: titles are compared whole, so the
// template's title must carry it too.
inline constexpr std::string_view kHelpClientDeletion = "Help about Client deletion ";
inline constexpr std::string_view kHelpChangeDataDirectory = "How to Change Data Directory";
inline constexpr std::string_view kHelpEmergency = "What to do in an Emergency";
inline constexpr std::string_view kHelpAbout = "About PawLodge";
// HelpTitleForCommand returns none of the titles from here on; these pages need a direct ShowHelp
// call.
inline constexpr std::string_view kHelpPrintingColourSelection = "Printing Colour Selection";
inline constexpr std::string_view kHelpPrintJobs = "All about print Jobs";
inline constexpr std::string_view kHelpCheckInSheet = "Help on the Check-in sheet";
inline constexpr std::string_view kHelpFullClientList = "Full Client List Help";
inline constexpr std::string_view kHelpPrinterDialog = "Printer Dialog Help";
inline constexpr std::string_view kHelpStandardExtras = "Help on Standard Extras";
inline constexpr std::string_view kHelpGlobalSearch = "Help on Global Search";
inline constexpr std::string_view kHelpDirectoryChoice = "Help on Directory choice";
inline constexpr std::string_view kHelpNotes = "Help on Notes";
inline constexpr std::string_view kHelpNewClient = "Help on New Client registration";
inline constexpr std::string_view kHelpEstablishment = "Establishment Help";
inline constexpr std::string_view kHelpChangeDataSource = "Change Data Source Help";
inline constexpr std::string_view kHelpRates = "Rates Help";
inline constexpr std::string_view kHelpClientSearch = "Client Search Help";
inline constexpr std::string_view kHelpBackup = "Backup Help ";
inline constexpr std::string_view kHelpCatChanges = "Help on these questions";

// A new title must be added here too, or FindHelpDialog gives nullptr for it and ShowHelp shows
// nothing. Keep the size equal to the number of entries: a larger one leaves empty titles at the
// end, a smaller one does not compile.
inline constexpr std::array<std::string_view, 23> kAllHelpTitles = {
    kHelpInitial,
    kHelpBackupAdvice,
    kHelpColourPrinting,
    kHelpClientDeletion,
    kHelpChangeDataDirectory,
    kHelpEmergency,
    kHelpAbout,
    kHelpPrintingColourSelection,
    kHelpPrintJobs,
    kHelpCheckInSheet,
    kHelpFullClientList,
    kHelpPrinterDialog,
    kHelpStandardExtras,
    kHelpGlobalSearch,
    kHelpDirectoryChoice,
    kHelpNotes,
    kHelpNewClient,
    kHelpEstablishment,
    kHelpChangeDataSource,
    kHelpRates,
    kHelpClientSearch,
    kHelpBackup,
    kHelpCatChanges,
};

}  // namespace pawlodge
