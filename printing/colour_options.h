#pragma once
// Which sheets print in colour and the colour of the establishment name, as
// the program holds them for the run (stored as `colourSheets` in the
// establishment record and `nameColourIndex` in the establishment extra).

#include <array>
#include <string>
#include <string_view>

namespace pawlodge {

class Random;
class Clock;
struct PrintEngine;

// The sheet kinds that may print in colour; the value is the flag's index and
// the digit that stands for it in `colourSheets`.
enum class ColourSheet {
    ArrivalSheet1 = 0,
    ArrivalSheet2Arrival = 1,
    ArrivalSheet2Depart = 2,
    PenLabel = 3,
    ClientsAccount = 4,
    AccountCopy = 5,
};
inline constexpr int kColourSheetCount = 6;

using ColourSheetFlags = std::array<bool, kColourSheetCount>;

// Flag k is set when the digit k occurs anywhere in the text.
ColourSheetFlags ColourSheetFlagsFrom(std::string_view colourSheets);

// The digits of the set flags in ascending order ("0145"); empty when none is set.
std::string ColourSheetsText(const ColourSheetFlags& flags);

bool PrintsInColour(const ColourSheetFlags& flags, ColourSheet sheet);

// The run's NameColour from the stored nameColourIndex (0..10, 10 = a random
// colour for each sheet). The value is kept as stored; an index outside
// 0..10 leaves the name's code as the sheet wrote it (see RecolourLayoutCode).
int NameColourFrom(int nameColourIndex);

// Sets the engine's ColourSheetFlags and NameColour from the stored settings.
void ApplyColourSettings(PrintEngine& engine, std::string_view colourSheets, int nameColourIndex);

// The code of the establishment name heading a sheet: recoloured with the
// run's NameColour when the sheet prints in colour, else `code` as it is.
std::string EstablishmentNameCode(const PrintEngine& engine, ColourSheet sheet,
                                  std::string_view code, Random& random, const Clock& clock);

}  // namespace pawlodge
