/*
 * Checks how the stored colour settings become one flag per sheet and a name colour, and how these
 * decide whether the establishment's name is recoloured. ApplyColourSettings puts both on the
 * engine, and EstablishmentNameCode reads them from there, so it has to run first.
 */
#include "printing/colour_options.h"

#include <gtest/gtest.h>

#include "printing/print_engine.h"
#include "ui/clock.h"
#include "ui/random.h"

namespace pawlodge {
namespace {

// Each digit from 0 to 5 sets the flag at that position and other characters are skipped, so "9x7
// 2" sets only flag 2. The text is rebuilt in rising order: "53" comes back as "35".
TEST(ColourOptions, FlagsFromTheStoredDigits) {
    struct Case {
        const char* colourSheets;
        ColourSheetFlags flags;
        const char* rebuilt;
    };
    const Case cases[] = {
        {"0145", {true, true, false, false, true, true}, "0145"},
        {"", {false, false, false, false, false, false}, ""},
        {"012345", {true, true, true, true, true, true}, "012345"},
        {"53", {false, false, false, true, false, true}, "35"},  // order does not matter
        {"9x7 2", {false, false, true, false, false, false}, "2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.colourSheets);
        const ColourSheetFlags flags = ColourSheetFlagsFrom(c.colourSheets);
        EXPECT_EQ(flags, c.flags);
        EXPECT_EQ(ColourSheetsText(flags), c.rebuilt);
    }
    const ColourSheetFlags flags = ColourSheetFlagsFrom("4");
    EXPECT_TRUE(PrintsInColour(flags, ColourSheet::ClientsAccount));
    EXPECT_FALSE(PrintsInColour(flags, ColourSheet::AccountCopy));
}

TEST(ColourOptions, ApplyTakesBothStoredSettings) {
    PrintEngine engine;
    ApplyColourSettings(engine, "03", 10);
    EXPECT_TRUE(PrintsInColour(engine.colourSheetFlags, ColourSheet::ArrivalSheet1));
    EXPECT_TRUE(PrintsInColour(engine.colourSheetFlags, ColourSheet::PenLabel));
    EXPECT_FALSE(PrintsInColour(engine.colourSheetFlags, ColourSheet::ArrivalSheet2Arrival));
    EXPECT_EQ(engine.nameColour, 10);
    EXPECT_EQ(NameColourFrom(4), 4);
}

// Digit 4 turns on the client's account only. There 000 becomes 900 and the code is written out
// with new spacing; on the arrival sheet it comes back unchanged.
TEST(ColourOptions, EstablishmentNameIsRecolouredOnlyOnAColourSheet) {
    PrintEngine engine;
    ApplyColourSettings(engine, "4", 4);
    Random random(7);
    FixedClock clock(1700000000);
    const char* code = "0b, 8, 50, 2, u, 000, C";
    EXPECT_EQ(EstablishmentNameCode(engine, ColourSheet::ClientsAccount, code, random, clock),
              "0b,  8,  50,  2,  u, 900,  C");
    EXPECT_EQ(EstablishmentNameCode(engine, ColourSheet::ArrivalSheet1, code, random, clock), code);
}

}  // namespace
}  // namespace pawlodge
