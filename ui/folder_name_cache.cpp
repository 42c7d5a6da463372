#include "ui/folder_name_cache.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <string_view>

namespace pawlodge {

namespace {

// Folders kept at once; more are not expected (the data folder, a backup
// folder, a floppy's folder).
constexpr std::size_t kMostFolders = 16;

long long Nanoseconds(const timespec& time) {
    return static_cast<long long>(time.tv_sec) * 1'000'000'000LL + time.tv_nsec;
}

bool SameTime(const timespec& a, const timespec& b) {
    return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
}

}  // namespace

std::string AsciiLowerCase(std::string text) {
    for (char& c : text) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return text;
}

bool FolderNameCache::Stamp::operator==(const Stamp& other) const {
    return device == other.device && inode == other.inode && links == other.links &&
           size == other.size && SameTime(changed, other.changed) &&
           SameTime(modified, other.modified);
}

bool FolderNameCache::StampOf(const std::string& folder, Stamp& stamp) {
    struct stat info {};
    if (::stat(folder.c_str(), &info) != 0 || !S_ISDIR(info.st_mode)) {
        return false;
    }
    stamp.device = info.st_dev;
    stamp.inode = info.st_ino;
    stamp.links = info.st_nlink;
    stamp.size = info.st_size;
    stamp.changed = info.st_ctim;
    stamp.modified = info.st_mtim;
    return true;
}

std::vector<std::pair<std::string, std::string>> FolderNameCache::ReadNames(
    const std::string& folder) {
    std::vector<std::pair<std::string, std::string>> names;
    DIR* dir = ::opendir(folder.c_str());
    if (dir == nullptr) {
        return names;
    }
    while (const dirent* entry = ::readdir(dir)) {
        const std::string_view name(entry->d_name);
        if (name == "." || name == "..") {
            continue;
        }
        names.emplace_back(AsciiLowerCase(std::string(name)), std::string(name));
    }
    ::closedir(dir);
    std::sort(names.begin(), names.end());
    return names;
}

std::vector<std::string> FolderNameCache::Lookup(const Listing& listing,
                                                 const std::string& lowerName) {
    std::vector<std::string> found;
    auto at = std::lower_bound(listing.names.begin(), listing.names.end(), lowerName,
                               [](const std::pair<std::string, std::string>& entry,
                                  const std::string& key) { return entry.first < key; });
    for (; at != listing.names.end() && at->first == lowerName; ++at) {
        found.push_back(at->second);  // sorted by name within one lower-case form
    }
    return found;
}

std::vector<std::string> FolderNameCache::Matching(const std::string& folder,
                                                   const std::string& name) {
    const std::string lowerName = AsciiLowerCase(name);
    const std::lock_guard<std::mutex> hold(mutex_);
    Stamp before;
    if (!StampOf(folder, before)) {
        listings_.erase(folder);
        return {};
    }
    if (const auto kept = listings_.find(folder);
        kept != listings_.end() && kept->second.stamp == before) {
        return Lookup(kept->second, lowerName);
    }

    timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    Listing listing{before, ReadNames(folder)};
    ++folderReads_;
    Stamp after;
    const long long lastChange =
        std::max(Nanoseconds(before.changed), Nanoseconds(before.modified));
    const bool keep = StampOf(folder, after) && after == before &&
                      Nanoseconds(now) - lastChange >= settledNanoseconds_;
    std::vector<std::string> found = Lookup(listing, lowerName);
    if (keep) {
        if (listings_.size() >= kMostFolders) {
            listings_.clear();
        }
        listings_[folder] = std::move(listing);
    } else {
        listings_.erase(folder);
    }
    return found;
}

void FolderNameCache::Clear() {
    const std::lock_guard<std::mutex> hold(mutex_);
    listings_.clear();
}

}  // namespace pawlodge
