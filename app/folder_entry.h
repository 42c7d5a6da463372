#pragma once
// Folder texts typed into the data-folder dialogs, and the checks made on them.

#include <string>
#include <string_view>

#include "ui/file_system.h"

namespace pawlodge {

// What the first-run dialog offers: a folder in the person's home folder.
inline constexpr std::string_view kSuggestedDataFolder = "~/PawLodge/CatData";

// The DataDirectory a typed folder stands for: blanks at either end dropped,
// a leading "~" replaced by `home`, a relative folder taken from
// `workingFolder`, the separator added at the end. Empty when nothing but
// blanks was typed.
std::string DataDirectoryFromEntry(std::string_view typed, std::string_view home,
                                   std::string_view workingFolder);

// The same with the person's home folder and the program's working folder.
std::string DataDirectoryFromEntry(std::string_view typed);

// The program's working folder ("" when it cannot be told).
std::string WorkingFolder();

// A folder holds a data set when its "fidex.CTL" can be opened for reading
// (in any letter case).
bool HoldsDataSet(const FileSystem& files, std::string_view dataDirectory);

}  // namespace pawlodge
