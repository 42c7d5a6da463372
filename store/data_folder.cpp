#include "store/data_folder.h"

#include <vector>

namespace pawlodge {

int MakeFolderPath(FileSystem& files, std::string_view path) {
    // Levels from the top: "/home", "/home/desk", ... (relative paths start
    // without the separator). Empty parts ("//", a trailing "/") add no level.
    std::vector<std::string> levels;
    std::string level;
    if (!path.empty() && path.front() == kFolderSeparator) {
        level += kFolderSeparator;
    }
    std::size_t start = 0;
    while (start <= path.size()) {
        std::size_t end = path.find(kFolderSeparator, start);
        if (end == std::string_view::npos) {
            end = path.size();
        }
        if (end > start) {
            if (!level.empty() && level.back() != kFolderSeparator) {
                level += kFolderSeparator;
            }
            level += path.substr(start, end - start);
            levels.push_back(level);
        }
        start = end + 1;
    }

    bool createdLast = false;
    for (const std::string& folder : levels) {
        if (files.IsFolder(folder)) {
            createdLast = false;
            continue;
        }
        if (!files.MakeFolder(folder)) {
            return 0;
        }
        createdLast = true;
    }
    return createdLast ? 1 : 0;
}

std::string WithTrailingSeparator(std::string_view folder) {
    std::string text(folder);
    // An empty text stays empty: a lone separator would name the root folder.
    if (!text.empty() && text.back() != kFolderSeparator) {
        text += kFolderSeparator;
    }
    return text;
}

}  // namespace pawlodge
