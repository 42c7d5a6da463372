#pragma once
// The questions asked about a chosen data folder, and its registration as
// the DataDirectory of the next start.

#include <string_view>

#include "ui/desk.h"

namespace pawlodge {

struct Program;

// "Directory Check": the folder already holds a data set; true for "Yes".
// Its Help opens the page on the choice of directory and asks again.
bool AskUseExistingData(Desk& desk);

// "New Directory" with the folder text; true for "Yes".
bool AskCreateFolder(Desk& desk, std::string_view folder);

// Writes "CurrentDir" and tells the person to start again. When the
// settings file will not take the value, says so instead; false then.
bool RegisterDataDirectory(Program& program, std::string_view folder);

}  // namespace pawlodge
