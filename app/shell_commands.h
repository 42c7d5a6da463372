#pragma once
// The shell's own menu commands: the settings toggles, the printer set-up,
// the print-dialog option, the change of data set and the Help menu.

namespace pawlodge {

class CommandTable;

inline constexpr int kCommandPrinterSetup = 11844;
inline constexpr int kCommandDigitalClock = 11861;
inline constexpr int kCommandPictureNoteIndicator = 11875;
inline constexpr int kCommandRemindMe = 11856;

void AddShellCommands(CommandTable& table);

}  // namespace pawlodge
