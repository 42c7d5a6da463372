#pragma once
// The names in a folder by their lower-case form, so that a file whose name
// differs only in letter case is found without reading the whole folder at
// every miss (a data folder of a full register holds thousands of files, and
// most clients have no memo, no note book, no departed cats).
//
// A folder's listing is kept only while the folder stays exactly as it was
// read (same device, inode, link count, size, change and modification
// times), and only when the folder had been left alone for two seconds when
// it was read: any later change to the folder carries a later change time
// than the one kept, so no change can go unseen.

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
    // kept. File times come from a clock that may run a little behind the
    // one read here (a coarse tick locally, the server's clock on a share).
    static constexpr long long kSettledNanoseconds = 2'000'000'000LL;

    explicit FolderNameCache(long long settledNanoseconds = kSettledNanoseconds)
        : settledNanoseconds_(settledNanoseconds) {}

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
    static std::vector<std::pair<std::string, std::string>> ReadNames(const std::string& folder);
    static std::vector<std::string> Lookup(const Listing& listing, const std::string& lowerName);

    long long settledNanoseconds_;
    std::mutex mutex_;
    std::map<std::string, Listing> listings_;
    int folderReads_ = 0;
};

// `text` with ASCII capitals made small.
std::string AsciiLowerCase(std::string text);

}  // namespace pawlodge
