/*
 * Answers which names in a folder equal a given name when ASCII letter case is ignored, without
 * reading the folder each time. A lookup takes a stamp of the folder and looks for a kept listing
 * under its device and inode. A watched listing is brought up to date from inotify notices, while
 * an unwatched one serves only as long as the stamp is unchanged. Otherwise the folder is read
 * anew, and the listing is kept only if later changes to it can be noticed. Matching holds the
 * mutex throughout, and the helpers that touch the shared maps rely on that.
 */
#include "ui/folder_name_cache.h"

#include <dirent.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <iterator>
#include <string_view>

#include "ui/ascii_case.h"

namespace pawlodge {

namespace {

// Folders kept at once; more are not expected (the data folder, a backup
// folder, a floppy's folder).
constexpr std::size_t kMostFolders = 16;

// Only changes to the set of names matter; writing into a file leaves a listing valid.
constexpr std::uint32_t kNameChanges = IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO;
// After any of these the watch no longer vouches for the listing. The kernel sends IN_UNMOUNT and
// IN_IGNORED without being asked.
constexpr std::uint32_t kWatchEnds = IN_DELETE_SELF | IN_MOVE_SELF | IN_UNMOUNT | IN_IGNORED;

long long Nanoseconds(const timespec& time) {
    return static_cast<long long>(time.tv_sec) * 1'000'000'000LL + time.tv_nsec;
}

bool SameTime(const timespec& a, const timespec& b) {
    return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
}

}  // namespace

FolderNameCache::~FolderNameCache() {
    if (notices_ >= 0) {
        ::close(notices_);  // the watches end with it
    }
}

// Any difference counts as a change, even a time that moved backwards.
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

// Decides whether a folder may be watched and which settling time applies. inotify does not report
// changes other machines make on a network file system, so an unknown type or a failed call counts
// as not local.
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

FolderNameCache::Names FolderNameCache::ReadNames(const std::string& folder) {
    Names names;
    DIR* dir = ::opendir(folder.c_str());
    if (dir == nullptr) {
        return names;
    }
    while (const dirent* entry = ::readdir(dir)) {
        const std::string_view name(entry->d_name);
        if (name == "." || name == "..") {
            continue;
        }
        Add(names, AsciiLowerCase(std::string(name)), std::string(name));
    }
    ::closedir(dir);
    return names;
}

// Returns a copy, so the caller's result stays valid after the lock is released and the listing
// changes.
std::vector<std::string> FolderNameCache::Lookup(const Names& names, const std::string& lowerName) {
    const auto at = names.find(lowerName);
    return at == names.end() ? std::vector<std::string>() : at->second;
}

// Keeps the spellings under one lower-case key in byte order and without duplicates: "a.txt" and
// "A.txt" share the key "a.txt", with "A.txt" first. Adding a name twice changes nothing, so a
// notice may repeat what the folder read already found.
void FolderNameCache::Add(Names& names, std::string lower, std::string name) {
    std::vector<std::string>& spellings = names[std::move(lower)];
    const auto at = std::lower_bound(spellings.begin(), spellings.end(), name);
    if (at == spellings.end() || *at != name) {
        spellings.insert(at, std::move(name));
    }
}

void FolderNameCache::Remove(Names& names, const std::string& lower, const std::string& name) {
    const auto spellings = names.find(lower);
    if (spellings == names.end()) {
        return;
    }
    std::vector<std::string>& list = spellings->second;
    list.erase(std::remove(list.begin(), list.end(), name), list.end());
    // A key with no spellings left is dropped, so the map does not grow as files come and go.
    if (list.empty()) {
        names.erase(spellings);
    }
}

// Returns the watch descriptor, or -1 when the folder has to rely on its stamp. In `notices_`, -1
// means not opened yet and -2 that opening failed, which is not tried again.
int FolderNameCache::Watch(const std::string& folder, bool local) {
    if (!options_.watch || notices_ == -2 || !local) {
        return -1;
    }
    if (notices_ == -1) {
        notices_ = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        if (notices_ < 0) {
            notices_ = -2;  // none to be had: the stamps keep the folders
            return -1;
        }
    }
    return ::inotify_add_watch(notices_, folder.c_str(),
                               kNameChanges | IN_DELETE_SELF | IN_MOVE_SELF | IN_ONLYDIR);
}

void FolderNameCache::TakeNotices() {
    if (notices_ < 0) {
        return;
    }
    // Room for many notices: one takes 16 bytes plus a padded name. A read returns whole notices
    // only.
    alignas(inotify_event) char buffer[16384];
    for (;;) {
        const ssize_t got = ::read(notices_, buffer, sizeof buffer);
        if (got <= 0) {
            if (got < 0 && errno == EINTR) {
                continue;
            }
            return;  // EAGAIN: nothing more has happened
        }
        for (ssize_t at = 0; at < got;) {
            inotify_event event;
            std::memcpy(&event, buffer + at, sizeof event);
            const char* name = buffer + at + sizeof event;
            // Stepped forward before any `continue` below, so every path moves on to the next
            // notice.
            at += static_cast<ssize_t>(sizeof event + event.len);
            // Checked first because an overflow notice belongs to no watch and would be skipped by
            // the lookup below.
            if ((event.mask & IN_Q_OVERFLOW) != 0) {
                ForgetAll();  // changes were lost: every folder is read again
                continue;
            }
            const auto folder = watched_.find(event.wd);
            // Notices of a watch already given up can still be in the queue.
            if (folder == watched_.end()) {
                continue;
            }
            if ((event.mask & kWatchEnds) != 0) {
                Forget(folder->second);
                continue;
            }
            const auto listing = listings_.find(folder->second);
            if (listing == listings_.end() || event.len == 0) {
                continue;
            }
            // The name is padded with null bytes up to `len`, which must not become part of the
            // entry.
            std::string entry(name, ::strnlen(name, event.len));
            std::string lower = AsciiLowerCase(entry);
            // A rename inside the folder arrives as two notices, IN_MOVED_FROM for the old name
            // and IN_MOVED_TO for the new one.
            if ((event.mask & (IN_CREATE | IN_MOVED_TO)) != 0) {
                Add(listing->second.names, std::move(lower), std::move(entry));
            } else if ((event.mask & (IN_DELETE | IN_MOVED_FROM)) != 0) {
                Remove(listing->second.names, lower, entry);
            }
        }
    }
}

// `identity` may refer to an entry of either map that is erased here, so it must not be used after
// the first lookup.
void FolderNameCache::Forget(const Identity& identity) {
    const auto listing = listings_.find(identity);
    if (listing == listings_.end()) {
        return;
    }
    if (listing->second.watch >= 0) {
        ::inotify_rm_watch(notices_, listing->second.watch);
        watched_.erase(listing->second.watch);
    }
    listings_.erase(listing);
}

void FolderNameCache::ForgetAll() {
    while (!listings_.empty()) {
        Forget(listings_.begin()->first);
    }
}

// True when the last change lies at least `settled` nanoseconds before the reading. With
// 2'000'000'000, a change at 10 s is settled at 12 s but not at 11 s. Until then, another change
// could get the same time stamp and go unseen.
bool FolderNameCache::Settled(const Stamp& stamp, const timespec& readAt, long long settled) {
    const long long lastChange = std::max(Nanoseconds(stamp.changed), Nanoseconds(stamp.modified));
    return Nanoseconds(readAt) - lastChange >= settled;
}

std::vector<std::string> FolderNameCache::Matching(const std::string& folder,
                                                   const std::string& name) {
    const std::string lowerName = AsciiLowerCase(name);
    const std::lock_guard<std::mutex> hold(mutex_);
    // Read before the stamp: a change made after this moment carries a later
    // change time than a stamp settled by then.
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    Stamp before;
    if (!StampOf(folder, before)) {
        return {};
    }
    // Keyed by device and inode, so different paths to one folder share a listing.
    const Identity identity{before.device, before.inode};
    if (auto kept = listings_.find(identity); kept != listings_.end()) {
        if (kept->second.watch >= 0) {
            // With a settled, unchanged stamp nothing can be waiting for this folder, which saves
            // reading the notices.
            if (kept->second.settledAtNotices && kept->second.stamp == before) {
                return Lookup(kept->second.names, lowerName);
            }
            TakeNotices();  // may forget this folder (its watch ended)
            kept = listings_.find(identity);
            if (kept != listings_.end()) {
                // This stamp is older than the notices just taken. A change that came between them
                // makes the next stamp differ, and the notices are then read again.
                kept->second.stamp = before;
                kept->second.settledAtNotices = Settled(before, now, options_.settledLocally);
                return Lookup(kept->second.names, lowerName);
            }
        } else if (kept->second.stamp == before) {
            // An unwatched listing was kept only once settled, so an equal stamp is proof enough.
            return Lookup(kept->second.names, lowerName);
        } else {
            Forget(identity);
        }
    }
    TakeNotices();

    // The seventeenth folder empties the cache instead of pushing out a chosen one; the others are
    // read again when next asked for.
    if (listings_.size() >= kMostFolders) {
        ForgetAll();
    }
    // The watch starts before the folder is read, so no change can fall
    // between the two (one seen in both is simply applied again).
    const bool local = IsLocal(folder);
    Listing listing;
    listing.stamp = before;
    listing.watch = Watch(folder, local);
    listing.names = ReadNames(folder);
    ++folderReads_;
    std::vector<std::string> found = Lookup(listing.names, lowerName);

    bool keep = listing.watch >= 0;
    if (keep) {
        listing.settledAtNotices = Settled(before, now, options_.settledLocally);
    } else {
        Stamp after;
        const long long settled = local ? options_.settledLocally : options_.settledElsewhere;
        // Without a watch, the folder must look the same after the read and have been quiet long
        // enough before it. Otherwise the names answer this call only.
        keep = StampOf(folder, after) && after == before && Settled(before, now, settled);
    }
    if (keep) {
        if (listing.watch >= 0) {
            // Both maps are filled together, as Forget clears them together. Notices queued since
            // the watch began wait until a later TakeNotices, which then finds this entry.
            watched_[listing.watch] = identity;
        }
        listings_[identity] = std::move(listing);
    }
    return found;
}

}  // namespace pawlodge
