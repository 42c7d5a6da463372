#pragma once
// "&Print Dialog on/off": the "Print Dialog Box Option" dialog. The choice is
// stored in the client index at once and governs printing from the next time
// the data set is opened; the running program keeps its PrintDialogMode.

namespace pawlodge {

struct Program;

inline constexpr int kCommandPrintDialogOption = 11849;

// The radio button selected for a stored option: 0 "Never", 1 "Every Time",
// any other value "1st Print Only".
int RadioForPrintDialogOption(int option);
// The option the selected radios stand for: 1 "Every Time", else 2
// "1st Print Only", else 0.
int PrintDialogOptionFor(bool everyTime, bool firstPrintOnly);

void RunPrintDialogOption(Program& program);

}  // namespace pawlodge
