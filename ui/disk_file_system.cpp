#include "ui/disk_file_system.h"

#include "ui/ascii_case.h"
#include "ui/folder_name_cache.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <system_error>

namespace pawlodge {
namespace {

std::string Reason(int error) {
    return std::generic_category().message(error);
}

// "dir/name" -> ("dir/", "name"); "name" -> ("", "name").
struct SplitPath {
    std::string folderPrefix;
    std::string name;
};

SplitPath Split(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) {
        return {"", path};
    }
    return {path.substr(0, slash + 1), path.substr(slash + 1)};
}

// The folder to open for a folder text ("" the current one), such as a
// prefix Split returns.
std::string FolderToOpen(const std::string& folder) {
    return folder.empty() ? std::string(".") : folder;
}

bool IsRegularFile(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

bool IsRegularFileAt(int dirFd, const char* name) {
    struct stat info {};
    return ::fstatat(dirFd, name, &info, 0) == 0 && S_ISREG(info.st_mode);
}

// The names in a folder (without "." and ".."); empty when it cannot be read.
template <typename Visit>
void ForEachEntry(const std::string& folder, Visit visit) {
    DIR* dir = ::opendir(folder.c_str());
    if (dir == nullptr) {
        return;
    }
    while (const dirent* entry = ::readdir(dir)) {
        const std::string_view name(entry->d_name);
        if (name == "." || name == "..") {
            continue;
        }
        visit(::dirfd(dir), entry->d_name);
    }
    ::closedir(dir);
}

void SyncFolder(const std::string& folder) {
    // Makes the rename itself durable. Some file systems refuse to sync a
    // folder; the data is in place by then, so that is not a failure.
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

bool MatchFrom(std::string_view name, std::string_view pattern) {
    // Iterative match with one backtrack point for the last `*` seen.
    std::size_t n = 0, p = 0;
    std::size_t starAt = std::string_view::npos, nameAtStar = 0;
    while (n < name.size()) {
        if (p < pattern.size() &&
            (pattern[p] == '?' || AsciiLower(pattern[p]) == AsciiLower(name[n]))) {
            ++n;
            ++p;
        } else if (p < pattern.size() && pattern[p] == '*') {
            starAt = p++;
            nameAtStar = n;
        } else if (starAt != std::string_view::npos) {
            p = starAt + 1;
            n = ++nameAtStar;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*') {
        ++p;
    }
    return p == pattern.size();
}

}  // namespace

bool MatchesWildcard(std::string_view name, std::string_view pattern) {
    if (MatchFrom(name, pattern)) {
        return true;
    }
    if (pattern.size() >= 2 && pattern.substr(pattern.size() - 2) == ".*") {
        return MatchFrom(name, pattern.substr(0, pattern.size() - 2));
    }
    return false;
}

bool DiskFileSystem::IsTemporaryName(std::string_view name) {
    constexpr std::string_view kMark = ".tmp-";
    if (name.size() < 2 || name[0] != '.') {
        return false;
    }
    const std::size_t mark = name.rfind(kMark);
    if (mark == std::string_view::npos || mark < 2) {
        return false;
    }
    const std::string_view numbers = name.substr(mark + kMark.size());
    const std::size_t dash = numbers.find('-');
    if (dash == std::string_view::npos || dash == 0 || dash + 1 == numbers.size()) {
        return false;
    }
    const auto allDigits = [](std::string_view s) {
        return std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
    };
    return allDigits(numbers.substr(0, dash)) && allDigits(numbers.substr(dash + 1));
}

DiskFileSystem::DiskFileSystem() : names_(std::make_unique<FolderNameCache>()) {}

DiskFileSystem::~DiskFileSystem() = default;

std::optional<std::string> DiskFileSystem::FindFile(const std::string& path) const {
    if (IsRegularFile(path)) {
        return path;
    }
    return FindOtherSpelling(path);
}

std::optional<std::string> DiskFileSystem::FindOtherSpelling(const std::string& path) const {
    const SplitPath split = Split(path);
    if (split.name.empty()) {
        return std::nullopt;
    }
    // Two spellings in one folder: the first in byte order, so every run
    // picks the same one.
    static const std::string kCurrentFolder = ".";
    const std::string& folder = split.folderPrefix.empty() ? kCurrentFolder : split.folderPrefix;
    for (const std::string& entry : names_->Matching(folder, split.name)) {
        if (IsRegularFile(split.folderPrefix + entry)) {
            return split.folderPrefix + entry;
        }
    }
    return std::nullopt;
}

namespace {

// Reads an open file from its start into `result`, at most `limit` bytes in
// all. `size` is what the file held when it was opened: that much is read
// straight into the result in one piece; then a last read finds the end (a
// file that has grown since is read on to its end).
void ReadOpenFile(int fd, std::size_t limit, std::size_t size, ReadResult& result) {
    constexpr std::size_t kStep = 4096;
    result.error.clear();
    std::string& bytes = result.bytes;
    std::size_t room = std::min(limit, size);
    std::size_t have = 0;
    bytes.resize(room);
    for (;;) {
        if (have == room) {
            if (room == limit) {
                break;  // all that was asked for
            }
            room = limit - room > kStep ? room + kStep : limit;
            bytes.resize(room);
        }
        const ssize_t got = ::read(fd, bytes.data() + have, room - have);
        if (got < 0) {
            if (errno == EINTR) {
                continue;
            }
            result.status = ReadStatus::Failed;
            result.error = Reason(errno);
            bytes.clear();
            return;
        }
        if (got == 0) {
            break;  // the end of the file
        }
        have += static_cast<std::size_t>(got);
    }
    bytes.resize(have);
    result.status = ReadStatus::Ok;
}

// Opens an existing regular file for reading and tells its size; -1 with
// errno set otherwise (EISDIR, or ENXIO for something that is not a regular
// file). Never waits on a pipe.
int OpenRegularFile(const std::string& path, std::size_t& size) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        return -1;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        const int error = S_ISDIR(info.st_mode) ? EISDIR : ENXIO;
        ::close(fd);
        errno = error;
        return -1;
    }
    size = static_cast<std::size_t>(info.st_size);
    return fd;
}

}  // namespace

void DiskFileSystem::ReadFileInto(const std::string& path, std::size_t limit,
                                  ReadResult& result) const {
    // The file as named is by far the most common case: opened at once, with
    // no look at the folder.
    std::size_t size = 0;
    int fd = OpenRegularFile(path, size);
    if (fd < 0 && errno != EACCES && errno != EPERM) {
        // No regular file of this exact name: perhaps one of another spelling.
        const std::optional<std::string> found = FindOtherSpelling(path);
        if (!found) {
            result.status = ReadStatus::Missing;
            result.bytes.clear();
            result.error.clear();
            return;
        }
        fd = OpenRegularFile(*found, size);
    }
    if (fd < 0) {
        result.status = errno == ENOENT ? ReadStatus::Missing : ReadStatus::Failed;
        result.error = Reason(errno);
        result.bytes.clear();
        return;
    }
    ReadOpenFile(fd, limit, size, result);
    ::close(fd);
}

int DiskFileSystem::WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t done = ::write(fd, bytes.data(), bytes.size());
        if (done < 0) {
            if (errno == EINTR) {
                continue;
            }
            return errno;
        }
        bytes.remove_prefix(static_cast<std::size_t>(done));
    }
    return 0;
}

int DiskFileSystem::RenameOver(const std::string& from, const std::string& to) {
    return ::rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
}

std::string DiskFileSystem::NextTemporaryPath(const std::string& folderPrefix,
                                              const std::string& name) {
    return folderPrefix + "." + name + ".tmp-" + std::to_string(::getpid()) + "-" +
           std::to_string(++temporaryCount_);
}

WriteResult DiskFileSystem::WriteFileAtomic(const std::string& path, const std::string& bytes) {
    // Over an existing file of another letter case, so no second spelling appears.
    const std::string target = FindFile(path).value_or(path);
    const SplitPath split = Split(target);
    const auto failed = [&](int error) { return WriteResult{false, target, Reason(error)}; };
    if (split.name.empty()) {
        return failed(EISDIR);
    }

    std::string temporary;
    int fd = -1;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        temporary = NextTemporaryPath(split.folderPrefix, split.name);
        fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST) {
            return failed(errno);
        }
    }
    if (fd < 0) {
        return failed(EEXIST);
    }
    struct stat existing {};
    if (::stat(target.c_str(), &existing) == 0) {
        ::fchmod(fd, existing.st_mode & 07777);  // keep the file's permissions
    }

    int error = WriteAll(fd, bytes);
    if (error == 0 && ::fsync(fd) != 0) {
        error = errno;
    }
    if (::close(fd) != 0 && error == 0) {
        error = errno;
    }
    if (error == 0) {
        error = RenameOver(temporary, target);
    }
    if (error != 0) {
        ::unlink(temporary.c_str());
        return failed(error);
    }
    SyncFolder(FolderToOpen(split.folderPrefix));
    return WriteResult{true, target, ""};
}

WriteResult DiskFileSystem::CopyFile(const std::string& from, const std::string& to) {
    const ReadResult source = ReadFile(from);
    if (source.status == ReadStatus::Missing) {
        return WriteResult{false, from, Reason(ENOENT)};
    }
    if (!source.ok()) {
        return WriteResult{false, from, source.error};
    }
    return WriteFileAtomic(to, source.bytes);
}

bool DiskFileSystem::DeleteFile(const std::string& path) {
    const std::optional<std::string> found = FindFile(path);
    return found && ::unlink(found->c_str()) == 0;
}

bool DiskFileSystem::IsFolder(const std::string& path) const {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

bool DiskFileSystem::MakeFolder(const std::string& path) {
    return ::mkdir(path.c_str(), 0777) == 0;
}

bool DiskFileSystem::RemoveFolder(const std::string& path) {
    return ::rmdir(path.c_str()) == 0;
}

std::vector<std::string> DiskFileSystem::ListFiles(const std::string& folder,
                                                   const std::string& pattern) const {
    std::vector<std::string> names;
    ForEachEntry(FolderToOpen(folder), [&](int dirFd, const char* entry) {
        if (!IsTemporaryName(entry) && MatchesWildcard(entry, pattern) &&
            IsRegularFileAt(dirFd, entry)) {
            names.emplace_back(entry);
        }
    });
    std::sort(names.begin(), names.end());
    return names;
}

std::vector<std::string> DiskFileSystem::ListFolders(const std::string& folder) const {
    std::vector<std::string> names;
    ForEachEntry(FolderToOpen(folder), [&](int dirFd, const char* entry) {
        // Not through a symbolic link: a folder listed here lies inside `folder`.
        struct stat info {};
        if (::fstatat(dirFd, entry, &info, AT_SYMLINK_NOFOLLOW) == 0 && S_ISDIR(info.st_mode)) {
            names.emplace_back(entry);
        }
    });
    std::sort(names.begin(), names.end());
    return names;
}

std::optional<std::uint64_t> DiskFileSystem::FreeSpace(const std::string& folder) const {
    struct statvfs info {};
    if (::statvfs(folder.c_str(), &info) != 0) {
        return std::nullopt;
    }
    return static_cast<std::uint64_t>(info.f_bavail) * info.f_frsize;
}

int DiskFileSystem::RemoveStaleTemporaries(const std::string& folder) {
    const std::string open = FolderToOpen(folder);
    std::vector<std::string> stale;
    ForEachEntry(open, [&](int, const char* entry) {
        const std::string_view name(entry);
        if (!IsTemporaryName(name)) {
            return;
        }
        const std::string_view numbers = name.substr(name.rfind(".tmp-") + 5);
        long pid = 0;
        std::from_chars(numbers.data(), numbers.data() + numbers.size(), pid);
        const bool running = pid > 0 && pid != ::getpid() && pid <= INT32_MAX &&
                             (::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM);
        if (!running) {
            stale.emplace_back(name);
        }
    });
    const std::string prefix = (open.back() == '/') ? open : open + "/";
    int removed = 0;
    for (const std::string& name : stale) {
        if (::unlink((prefix + name).c_str()) == 0) {
            ++removed;
        }
    }
    return removed;
}

}  // namespace pawlodge
