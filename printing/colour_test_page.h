#pragma once
// The colour test page printed in place of the pen label when the program is
// started with "-test": 39 rows "This is NNN", each in its own colour.

#include <array>
#include <string_view>

#include "printing/print_page.h"

namespace pawlodge {

inline constexpr int kColourTestRows = 39;

struct ColourTestRow {
    std::string_view label;   // the digits printed after "This is "
    std::string_view colour;  // the colour digits of the row's code
};

extern const std::array<ColourTestRow, kColourTestRows> ColourTestRows;

// Empties the page (lineCount 0, note lines kept) and fills it with the 39
// rows, each coded "3, 7, 0, 5, n, CCC, A" with CCC the row's colour.
void ComposeColourTestPage(PrintPage& page);

}  // namespace pawlodge
