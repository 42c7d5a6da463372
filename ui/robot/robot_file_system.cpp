/*
 * Answers questions about free space from the amounts the script has set and passes the rest to
 * the wrapped file system. Both the setter and the query strip trailing slashes, so the two
 * spellings of a folder meet in the map.
 */
#include "ui/robot/robot_file_system.h"

namespace pawlodge::robot {

namespace {

std::string WithoutTrailingSlash(std::string folder) {
    // A lone "/" is kept, since stripping it would leave no root.
    while (folder.size() > 1 && folder.back() == '/') {
        folder.pop_back();
    }
    return folder;
}

}  // namespace

void RobotFileSystem::SetFreeSpace(const std::string& folder, std::uint64_t bytes) {
    freeSpace_[WithoutTrailingSlash(folder)] = bytes;
}

std::optional<std::uint64_t> RobotFileSystem::FreeSpace(const std::string& folder) const {
    const std::string asked = WithoutTrailingSlash(folder);
    // The innermost folder the script named that holds the one asked about.
    const std::uint64_t* best = nullptr;
    std::size_t bestLength = 0;
    for (const auto& [named, bytes] : freeSpace_) {
        // The next character must be a slash, so "/a" holds "/a/x" but not "/ab". Index
        // named.size() exists because asked is longer than its prefix here. The root already ends
        // in the slash and needs its own case.
        const bool inside = asked == named || (asked.starts_with(named) &&
                                               (named == "/" || asked[named.size()] == '/'));
        // The longest name wins: with "/m" and "/m/d" set, "/m/d/x" takes the amount of "/m/d".
        if (inside && (best == nullptr || named.size() > bestLength)) {
            best = &bytes;
            bestLength = named.size();
        }
    }
    if (best != nullptr) {
        return *best;
    }
    return Inner().FreeSpace(folder);
}

}  // namespace pawlodge::robot
