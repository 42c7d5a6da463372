#pragma once
// The printing state the program keeps for its whole run.

#include "printing/colour_options.h"
#include "printing/print_page.h"

namespace pawlodge {

// Values of PrintDialogMode and of the stored print-dialog option.
inline constexpr int kPrintDialogNever = 0;
inline constexpr int kPrintDialogEveryTime = 1;
inline constexpr int kPrintDialogFirstOnly = 2;

struct PrintEngine {
    PrintPage page;
    // PrintDialogMode: 0 never show the print dialog, 1 every job, 2 the first
    // job only (then 0). Set from the stored option when the data set opens.
    int printDialogMode = kPrintDialogNever;
    bool dialogPrintDone = false;  // a job ran while the mode was 1 or 2
    ColourSheetFlags colourSheetFlags{};
    int nameColour = 0;  // NameColour: 0..9, or 10 for a random colour per sheet
};

}  // namespace pawlodge
