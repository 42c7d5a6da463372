/*
 * Builds the colour test page from a fixed table: each row becomes one print line whose text shows
 * the label and whose layout code carries the colour. The page is reset first, so earlier lines do
 * not remain.
 */
#include "printing/colour_test_page.h"

#include <string>

namespace pawlodge {

// The eighth row is labelled 999 but prints in 777.
const std::array<ColourTestRow, kColourTestRows> ColourTestRows = {{
    {"000", "000"}, {"009", "009"}, {"090", "090"}, {"900", "900"}, {"990", "990"}, {"099", "099"},
    {"909", "909"}, {"999", "777"}, {"555", "555"}, {"005", "005"}, {"050", "050"}, {"500", "500"},
    {"900", "900"}, {"800", "800"}, {"700", "700"}, {"600", "600"}, {"500", "500"}, {"400", "400"},
    {"300", "300"}, {"200", "200"}, {"100", "100"}, {"909", "909"}, {"809", "809"}, {"709", "709"},
    {"609", "609"}, {"509", "509"}, {"409", "409"}, {"309", "309"}, {"209", "209"}, {"109", "109"},
    {"901", "901"}, {"802", "802"}, {"703", "703"}, {"604", "604"}, {"505", "505"}, {"406", "406"},
    {"307", "307"}, {"208", "208"}, {"109", "109"},
}};

void ComposeColourTestPage(PrintPage& page) {
    ResetPrintPage(page);
    bool first = true;
    for (const ColourTestRow& row : ColourTestRows) {
        std::string text = "This is " + std::string(row.label);
        if (!first) {
            text += ' ';  // every row but the first ends with a blank
        }
        first = false;
        // The eighth row gives the text "This is 999 " with the code "3, 7, 0, 5, n, 777, A": size
        // index 3, column 7 (1.75 inches), face 5, no underline.
        AppendPrintLine(page, "3, 7, 0, 5, n, " + std::string(row.colour) + ", A", text);
    }
}

}  // namespace pawlodge
