#pragma once
// The file system as the program uses it: whole files only.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace pawlodge {

enum class ReadStatus { Ok, Missing, Failed };

struct ReadResult {
    ReadStatus status = ReadStatus::Missing;
    std::string bytes;
    std::string error;  // the system's reason when Failed
    bool ok() const { return status == ReadStatus::Ok; }
};

struct WriteResult {
    bool ok = true;
    std::string path;
    std::string error;  // the system's reason when not ok
};

class FileSystem {
  public:
    virtual ~FileSystem() = default;
    // The path of an existing file: `path` itself, or one whose file name differs
    // only in letter case; nullopt when neither exists.
    virtual std::optional<std::string> FindFile(const std::string& path) const = 0;
    // Reads at most `limit` bytes of the file (found as FindFile does).
    ReadResult ReadFile(const std::string& path, std::size_t limit = SIZE_MAX) const {
        ReadResult result;
        ReadFileInto(path, limit, result);
        return result;
    }
    // The same into `into`, all of whose fields are set anew. The room its
    // bytes already have is used again: a walk over the register reads
    // thousands of files of one size.
    virtual void ReadFileInto(const std::string& path, std::size_t limit,
                              ReadResult& into) const = 0;
    // Temporary file in the same folder, flushed, synced, renamed over the target
    // (the existing file of another letter case, when there is one).
    virtual WriteResult WriteFileAtomic(const std::string& path, const std::string& bytes) = 0;
    virtual WriteResult CopyFile(const std::string& from, const std::string& to) = 0;
    virtual bool DeleteFile(const std::string& path) = 0;
    virtual bool IsFolder(const std::string& path) const = 0;
    virtual bool MakeFolder(const std::string& path) = 0;  // true when created now
    virtual bool RemoveFolder(const std::string& path) = 0;
    // Names of the files in `folder` matching a wildcard (`*`, `?`, letter case ignored).
    virtual std::vector<std::string> ListFiles(const std::string& folder,
                                               const std::string& pattern) const = 0;
    virtual std::optional<std::uint64_t> FreeSpace(const std::string& folder) const = 0;
    // Names of the folders directly inside `folder` (without "." and ".."),
    // sorted. A file system without folders of its own lists none.
    virtual std::vector<std::string> ListFolders(const std::string& /*folder*/) const { return {}; }
};

}  // namespace pawlodge
