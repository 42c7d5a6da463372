/*
 * Resolves a typed folder text to a DataDirectory and probes a folder for a data set. The
 * one-argument overload fetches HOME and the working folder and passes them to the three-argument
 * one, which depends on its arguments alone. Resolving is pure text work and does not look at the
 * disk for the folder.
 */
#include "app/folder_entry.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "store/data_folder.h"

namespace pawlodge {

namespace {

std::string_view TrimBlanks(std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && blank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && blank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

std::string Joined(std::string_view folder, std::string_view rest) {
    std::string path = WithTrailingSeparator(folder);
    // The folder already ends in a separator, so leading ones are dropped: "/home/a" and "/x" give
    // "/home/a/x".
    while (!rest.empty() && rest.front() == kFolderSeparator) {
        rest.remove_prefix(1);
    }
    path += rest;
    return path;
}

}  // namespace

std::string DataDirectoryFromEntry(std::string_view typed, std::string_view home,
                                   std::string_view workingFolder) {
    std::string_view text = TrimBlanks(typed);
    if (text.empty()) {
        return {};
    }
    std::string folder;
    // Only a lone "~" or one followed by a separator means the home folder; "~cats" is an ordinary
    // relative name.
    const bool tilde = text.front() == '~' && (text.size() == 1 || text[1] == kFolderSeparator);
    if (tilde && !home.empty()) {
        folder = Joined(home, text.substr(1));
    } else if (text.front() != kFolderSeparator && !workingFolder.empty()) {
        // A folder named from wherever the program happened to start would
        // point somewhere else at the next start.
        folder = Joined(workingFolder, text);
    } else {
        folder = std::string(text);
    }
    return WithTrailingSeparator(folder);
}

std::string WorkingFolder() {
    std::error_code error;
    const std::filesystem::path path = std::filesystem::current_path(error);
    // The error_code overload reports failure without throwing; an empty result makes the caller
    // leave a relative text as typed.
    return error ? std::string() : path.string();
}

std::string DataDirectoryFromEntry(std::string_view typed) {
    const char* home = std::getenv("HOME");
    return DataDirectoryFromEntry(typed, home != nullptr ? home : "", WorkingFolder());
}

bool HoldsDataSet(const FileSystem& files, std::string_view dataDirectory) {
    return files.ReadFile(DataPath(dataDirectory, "fidex.CTL"), 1).ok();
}

}  // namespace pawlodge
