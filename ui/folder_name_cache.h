#pragma once
// The names in a folder by their lower-case form, so that a file whose name
// differs only in letter case is found without reading the whole folder at
// every miss (a data folder of a full register holds thousands of files, and
// most clients have no memo, no note book, no departed cats).
//
// A folder's listing is kept only while the folder stays exactly as it was
// read (same device, inode, link count, size, change and modification
// times), and only when the folder had been left alone for a while when it
// was read: the clock that stamps the folder's times runs at most one coarse
// tick behind the one read here on a local disk, so any later change carries
// a later change time than the one kept and cannot go unseen. On a network
// share the times come from the server's clock, so the wait is longer.

#include <sys/types.h>

#include <ctime>
#include <map>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace pawlodge {

class FolderNameCache {
  public:
    // How long a folder must have been left alone before its listing is
    // kept: on a local file system (ext4, XFS, Btrfs, tmpfs, ...), whose
    // times lag the clock by one tick at most, and elsewhere.
    static constexpr long long kSettledLocally = 50'000'000LL;       // 50 ms
    static constexpr long long kSettledElsewhere = 2'000'000'000LL;  // 2 s

    explicit FolderNameCache(long long settledLocally = kSettledLocally,
                             long long settledElsewhere = kSettledElsewhere)
        : settledLocally_(settledLocally), settledElsewhere_(settledElsewhere) {}

    // The names of the entries of `folder` that equal `name` ignoring ASCII
    // letter case, in byte order (any kind of entry: the caller checks).
    std::vector<std::string> Matching(const std::string& folder, const std::string& name);

    // Forgets what is kept (the next lookup reads the folder again).
    void Clear();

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
    struct Listing {
        Stamp stamp;
        // (lower-case name, name), sorted.
        std::vector<std::pair<std::string, std::string>> names;
    };

    static bool StampOf(const std::string& folder, Stamp& stamp);
    static bool IsLocal(const std::string& folder);
    static std::vector<std::pair<std::string, std::string>> ReadNames(const std::string& folder);
    static std::vector<std::string> Lookup(const Listing& listing, const std::string& lowerName);

    long long settledLocally_;
    long long settledElsewhere_;
    std::mutex mutex_;
    std::map<std::string, Listing> listings_;
    int folderReads_ = 0;
};

// `text` with ASCII capitals made small.
std::string AsciiLowerCase(std::string text);

}  // namespace pawlodge
