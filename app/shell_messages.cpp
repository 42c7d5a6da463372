/*
 * Builds the shell's texts that carry a path, each joined into a new string for the caller to
 * show. The path goes in exactly as given, so a data folder passed with its trailing separator is
 * shown with it.
 */
#include "app/shell_messages.h"

namespace pawlodge {

std::string MainFrameTitle(std::string_view currentDir) {
    return "PawLodge.exe - (Using Data in: " + std::string(currentDir) + ")";
}

std::string ActiveDirectoryText(std::string_view folder) {
    return "OK, '" + std::string(folder) +
           "' is now your active directory. Please restart the program";
}

std::string AlreadyRunningText(std::string_view folder) {
    return "PawLodge is already running with the data in " + std::string(folder) + ".";
}

// The last sentence is a promise to the person: OpenClientIndex shows this text before it saves
// any index, and an earlier write there would make it untrue.
std::string IndexNotReadableText(std::string_view path) {
    return "The client index " + std::string(path) +
           " is there but cannot be read, so PawLodge will stop rather than put an empty "
           "index in its place.\n\nCheck that the file can be read (its permissions, the "
           "disc), then start PawLodge again. Nothing in your data folder has been changed.";
}

std::string NotRegisteredFailureText(std::string_view settingsPath) {
    return "The directory was not registered: the settings file " + std::string(settingsPath) +
           " could not be written.";
}

}  // namespace pawlodge
