#include "ui/folder_name_cache.h"

#include <dirent.h>
#include <sys/stat.h>
#include <sys/vfs.h>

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

bool FolderNameCache::IsLocal(const std::string& folder) {
    // The magic numbers of linux/magic.h.
    constexpr unsigned long kLocalTypes[] = {
        0xEF53,      // ext2, ext3, ext4
        0x58465342,  // XFS
        0x9123683E,  // Btrfs
        0x01021994,  // tmpfs
        0xF2F52010,  // F2FS
        0x794C7630,  // overlayfs
        0x2FC12FC1,  // ZFS
        0x3153464A,  // JFS
        0x52654973,  // ReiserFS
    };
    struct statfs info {};
    if (::statfs(folder.c_str(), &info) != 0) {
        return false;
    }
    const auto type = static_cast<unsigned long>(info.f_type);
    return std::find(std::begin(kLocalTypes), std::end(kLocalTypes), type) != std::end(kLocalTypes);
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
    const bool unchanged = StampOf(folder, after) && after == before;
    const bool keep = unchanged && Nanoseconds(now) - lastChange >=
                                       (IsLocal(folder) ? settledLocally_ : settledElsewhere_);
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
