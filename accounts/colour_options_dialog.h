#pragma once
// Setup > "Set Printing &Options" (11869): the "Colour Printing Options"
// dialog. Which sheets print in colour is kept as `colourSheets` in
// "NESTAB.DAT", the colour of the establishment name as `nameColourIndex` in
// "NESTAB.XAT"; the run's ColourSheetFlags and NameColour follow at once.

namespace pawlodge {

struct Program;

// Gives the id the dialog closed with.
int RunColourOptionsDialog(Program& program);

}  // namespace pawlodge
