#pragma once
// The data folder and the names of the files in it. The DataDirectory text
// always ends with the separator, so a file's path is the text followed
// directly by the file name.

#include <string>
#include <string_view>

#include "ui/file_system.h"

namespace pawlodge {

inline constexpr char kFolderSeparator = '/';
inline constexpr std::size_t kDataDirectoryLimit = 80;

// DataDirectory + name.
inline std::string DataPath(std::string_view dataDirectory, std::string_view name) {
    std::string path(dataDirectory);
    path += name;
    return path;
}

// DataDirectory + stem + "." + extension.
inline std::string ClientPath(std::string_view dataDirectory, std::string_view stem,
                              std::string_view extension) {
    std::string path(dataDirectory);
    path += stem;
    path += '.';
    path += extension;
    return path;
}

// Creates every missing folder of `path` from the top down. 1 when the last
// folder was created by this call; 0 when it existed or cannot be created.
int MakeFolderPath(FileSystem& files, std::string_view path);

// The folder text with a separator at its end.
std::string WithTrailingSeparator(std::string_view folder);

}  // namespace pawlodge
