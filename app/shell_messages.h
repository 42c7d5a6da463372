#pragma once
// The shell's own message boxes: texts and captions.

#include <string>
#include <string_view>

namespace pawlodge {

inline constexpr std::string_view kSetDefaultDirectoryCaption = "Set Default Directory";
inline constexpr std::string_view kNotRegisteredText = "The directory was not registered";

inline constexpr std::string_view kDataNotCompatibleCaption = "Data Not Compatible";
inline constexpr std::string_view kDataNotCompatibleText =
    "This new version of PawLodge cannot work with the data in this folder: the data was "
    "written by an older version and its format is not compatible with the new program.\n"
    "\n"
    "To go on using the new program, first download the separate update program "
    "\"PawLodge Data Update\" (PLUPDATE) from the Downloads page of the PawLodge web site "
    "and run it on this data folder. Then start PawLodge again.\n"
    "\n"
    "Nothing in your data folder has been changed.";

inline constexpr std::string_view kIndexNotReadableCaption = "Data Not Readable";

inline constexpr std::string_view kAlreadyRunningCaption = "PawLodge";

inline constexpr std::string_view kNoFolderTypedText =
    "Please enter the full address of the Directory (folder) first.";

// "PawLodge.exe - (Using Data in: %s)"
std::string MainFrameTitle(std::string_view currentDir);
// "OK, '%s' is now your active directory. Please restart the program"
std::string ActiveDirectoryText(std::string_view folder);
// "PawLodge is already running with the data in %s."
std::string AlreadyRunningText(std::string_view folder);
// The client index exists but cannot be read: the program stops rather than
// replace it with an empty one.
std::string IndexNotReadableText(std::string_view path);
// The settings file would not take the new folder.
std::string NotRegisteredFailureText(std::string_view settingsPath);

}  // namespace pawlodge
