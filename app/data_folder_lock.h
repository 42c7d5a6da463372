#pragma once
// One running program per data folder. The lock is an advisory lock on a
// hidden file in the folder: the system lets go of it when the program ends,
// however it ends, so a crash never leaves the folder locked. The file's
// name starts with '.', so it is never taken for one of the data set's files.

#include <string>
#include <string_view>

namespace pawlodge {

inline constexpr std::string_view kDataFolderLockName = ".pawlodge.lock";

enum class LockStatus {
    Locked,         // this program now holds the folder
    HeldElsewhere,  // another running program holds it
    Unavailable,    // the lock file cannot be opened (no folder, read-only, ...)
};

class DataFolderLock {
  public:
    DataFolderLock() = default;
    ~DataFolderLock() { Release(); }
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

    // Takes the lock of the folder (a DataDirectory text, ending with the
    // separator). With `create` the lock file is made when it is missing (the
    // only thing this may write); without, a missing file gives Unavailable.
    LockStatus Acquire(std::string_view dataDirectory, bool create = true);
    void Release();
    bool Held() const { return fd_ >= 0; }

  private:
    int fd_ = -1;
};

// Deletes what interrupted whole-file writes left in the data folder; the
// files of writes still going on in a running process are kept.
int RemoveStaleTemporaries(std::string_view dataDirectory);

}  // namespace pawlodge
