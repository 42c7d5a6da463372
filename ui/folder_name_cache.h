#pragma once
// The names in a folder by their lower-case form, so that a file whose name
// differs only in letter case is found without reading the whole folder at
// every miss (a data folder of a full register holds thousands of files, and
// most clients have no memo, no note book, no departed cats; a backup writes
// thousands of files into a folder it has just emptied).
//
// On a local file system the folder is watched (inotify): every name that
// appears or goes, whoever makes the change, is told to the cache before its
// next lookup, so what is kept is always what the folder holds. Where no
// watch can be had (a network share, or the system's watches used up) a
// listing is kept only while the folder stays exactly as it was read (same
// device, inode, link count, size, change and modification times), and only
// when the folder had been left alone for a while when it was read: a change
// made later then always carries a later change time than the one kept.

#include <sys/types.h>

#include <ctime>
#include <map>
#include <mutex>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace pawlodge {

class FolderNameCache {
  public:
    // How long an unwatched folder must have been left alone before its
    // listing is kept: on a local file system (whose times lag the clock by
    // one tick at most) and elsewhere (the server's clock).
    static constexpr long long kSettledLocally = 50'000'000LL;       // 50 ms
    static constexpr long long kSettledElsewhere = 2'000'000'000LL;  // 2 s

    struct Options {
        bool watch = true;  // watch local folders
        long long settledLocally = kSettledLocally;
        long long settledElsewhere = kSettledElsewhere;
    };

    FolderNameCache() : FolderNameCache(Options{}) {}
    explicit FolderNameCache(Options options) : options_(options) {}
    ~FolderNameCache();
    FolderNameCache(const FolderNameCache&) = delete;
    FolderNameCache& operator=(const FolderNameCache&) = delete;

    // The names of the entries of `folder` that equal `name` ignoring ASCII
    // letter case, in byte order (any kind of entry: the caller checks).
    std::vector<std::string> Matching(const std::string& folder, const std::string& name);

    // How often a lookup read its folder (for tests).
    int FolderReads() const { return folderReads_; }

  private:
    struct Stamp {
        dev_t device = 0;
        ino_t inode = 0;
        nlink_t links = 0;
        off_t size = 0;
        timespec changed{};
        timespec modified{};
        bool operator==(const Stamp& other) const;
    };
    using Identity = std::pair<dev_t, ino_t>;
    // Lower case -> the names of that form, in byte order (hashed: a lookup
    // is one probe, where most are misses).
    using Names = std::unordered_map<std::string, std::vector<std::string>>;
    struct Listing {
        Stamp stamp;
        int watch = -1;  // the inotify watch; -1: kept by the stamp instead
        // A watched folder whose stamp, when the notices were last taken, was
        // of a settled folder: while it still is, nothing has changed since,
        // and the lookup needs no look at the notices.
        bool settledAtNotices = false;
        Names names;
    };

    static bool StampOf(const std::string& folder, Stamp& stamp);
    static bool Settled(const Stamp& stamp, const timespec& readAt, long long settled);
    static bool IsLocal(const std::string& folder);
    static Names ReadNames(const std::string& folder);
    static std::vector<std::string> Lookup(const Names& names, const std::string& lowerName);
    static void Add(Names& names, std::string lower, std::string name);
    static void Remove(Names& names, const std::string& lower, const std::string& name);

    // Starts a watch of `folder` (on a `local` file system); -1 when none
    // can be had.
    int Watch(const std::string& folder, bool local);
    // Applies the names that came and went since the last lookup; forgets
    // the folders whose watch ended.
    void TakeNotices();
    void Forget(const Identity& identity);
    void ForgetAll();

    Options options_;
    std::mutex mutex_;
    std::map<Identity, Listing> listings_;
    std::map<int, Identity> watched_;  // watch -> folder
    int notices_ = -1;                 // the inotify instance; -1 not yet made, -2 none to be had
    int folderReads_ = 0;
};

}  // namespace pawlodge
