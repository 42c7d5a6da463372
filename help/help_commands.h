#pragma once
// The Help menu in the main frame's command table.

#include "app/state/command_table.h"

namespace pawlodge {

// Adds "&Setup Help", "&Backup Advice", the four "Help on:" pages, "&About"
// and "See Picture Notes" (the story of the picture now on the main screen).
// The enabling of "See Picture Notes" is the frame's: PictureHasNote(picture).
void AddHelpCommands(CommandTable& table);

}  // namespace pawlodge
