#include "app/data_folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

#include "store/data_folder.h"
#include "ui/disk_file_system.h"

namespace pawlodge {

LockStatus DataFolderLock::Acquire(std::string_view dataDirectory, bool create) {
    Release();
    const std::string path = DataPath(dataDirectory, kDataFolderLockName);
    const int fd = ::open(path.c_str(), O_RDWR | O_CLOEXEC | (create ? O_CREAT : 0), 0666);
    if (fd < 0) {
        return LockStatus::Unavailable;
    }
    int result = 0;
    do {
        result = ::flock(fd, LOCK_EX | LOCK_NB);
    } while (result != 0 && errno == EINTR);
    if (result != 0) {
        const bool busy = errno == EWOULDBLOCK;
        ::close(fd);
        return busy ? LockStatus::HeldElsewhere : LockStatus::Unavailable;
    }
    fd_ = fd;
    return LockStatus::Locked;
}

void DataFolderLock::Release() {
    if (fd_ >= 0) {
        ::close(fd_);  // closing the only descriptor lets go of the lock
        fd_ = -1;
    }
}

int RemoveStaleTemporaries(std::string_view dataDirectory) {
    // The temporaries are the disk's own business; they never pass through
    // the program's view of the files, which does not even list them.
    DiskFileSystem disk;
    return disk.RemoveStaleTemporaries(std::string(dataDirectory));
}

}  // namespace pawlodge
