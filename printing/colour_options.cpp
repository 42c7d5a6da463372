/*
 * Converts the stored colour settings into the engine's flags and name colour, then applies them
 * to the establishment name. ApplyColourSettings has to run before EstablishmentNameCode, which
 * reads both values from the engine.
 */
#include "printing/colour_options.h"

#include "printing/layout_code.h"
#include "printing/print_engine.h"

namespace pawlodge {

ColourSheetFlags ColourSheetFlagsFrom(std::string_view colourSheets) {
    ColourSheetFlags flags{};
    for (int k = 0; k < kColourSheetCount; ++k) {
        // Order and repeats do not matter and other characters are ignored: "5115x" sets flags 1
        // and 5, which ColourSheetsText writes back as "15".
        flags[static_cast<std::size_t>(k)] =
            colourSheets.find(static_cast<char>('0' + k)) != std::string_view::npos;
    }
    return flags;
}

std::string ColourSheetsText(const ColourSheetFlags& flags) {
    std::string text;
    for (int k = 0; k < kColourSheetCount; ++k) {
        if (flags[static_cast<std::size_t>(k)]) {
            text += static_cast<char>('0' + k);
        }
    }
    return text;
}

bool PrintsInColour(const ColourSheetFlags& flags, ColourSheet sheet) {
    // The index is not checked, so sheet must be one of the enum's values, 0 to 5.
    return flags[static_cast<std::size_t>(sheet)];
}

int NameColourFrom(int nameColourIndex) {
    return nameColourIndex;
}

void ApplyColourSettings(PrintEngine& engine, std::string_view colourSheets, int nameColourIndex) {
    engine.colourSheetFlags = ColourSheetFlagsFrom(colourSheets);
    engine.nameColour = NameColourFrom(nameColourIndex);
}

std::string EstablishmentNameCode(const PrintEngine& engine, ColourSheet sheet,
                                  std::string_view code, Random& random, const Clock& clock) {
    if (!PrintsInColour(engine.colourSheetFlags, sheet)) {
        return std::string(code);
    }
    return RecolourLayoutCode(code, engine.nameColour, random, clock);
}

}  // namespace pawlodge
