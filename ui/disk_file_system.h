#pragma once
// The real file system: std::filesystem and POSIX calls on local folders.
//
// Names are compared byte for byte except that FindFile, ListFiles and the
// atomic write also accept a file whose name differs only in ASCII letter case,
// so a data set copied from a system that ignores case keeps working. The
// names a folder holds are kept between such lookups while the folder stays
// unchanged (ui/folder_name_cache.h).

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ui/file_system.h"

namespace pawlodge {

class FolderNameCache;

class DiskFileSystem : public FileSystem {
  public:
    DiskFileSystem();
    ~DiskFileSystem() override;
    DiskFileSystem(const DiskFileSystem&) = delete;
    DiskFileSystem& operator=(const DiskFileSystem&) = delete;

    std::optional<std::string> FindFile(const std::string& path) const override;
    void ReadFileInto(const std::string& path, std::size_t limit, ReadResult& into) const override;
    WriteResult WriteFileAtomic(const std::string& path, const std::string& bytes) override;
    WriteResult CopyFile(const std::string& from, const std::string& to) override;
    bool DeleteFile(const std::string& path) override;
    bool IsFolder(const std::string& path) const override;
    bool MakeFolder(const std::string& path) override;
    bool RemoveFolder(const std::string& path) override;
    std::vector<std::string> ListFiles(const std::string& folder,
                                       const std::string& pattern) const override;
    std::optional<std::uint64_t> FreeSpace(const std::string& folder) const override;
    std::vector<std::string> ListFolders(const std::string& folder) const override;

    // Deletes the temporaries an interrupted atomic write left in `folder`
    // (those of processes still running are kept). Returns how many went.
    int RemoveStaleTemporaries(const std::string& folder);

    // True for a name the atomic write gives its temporaries:
    // ".<target name>.tmp-<pid>-<n>".
    static bool IsTemporaryName(std::string_view name);

  protected:
    // The steps of the atomic write that tests replace to prove the failure
    // paths. Each returns 0 or the errno value of the failure.
    virtual int WriteAll(int fd, std::string_view bytes);
    virtual int RenameOver(const std::string& from, const std::string& to);

  private:
    // A regular file whose name differs from the path's only in letter case.
    std::optional<std::string> FindOtherSpelling(const std::string& path) const;
    std::string NextTemporaryPath(const std::string& folder, const std::string& name);
    unsigned temporaryCount_ = 0;
    std::unique_ptr<FolderNameCache> names_;
};

// Wildcard match of a file name: `*` any run, `?` one character, ASCII letter
// case ignored; a pattern ending in ".*" also matches names without a dot, so
// "*.*" means every file.
bool MatchesWildcard(std::string_view name, std::string_view pattern);

}  // namespace pawlodge
