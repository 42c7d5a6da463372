#pragma once
// The disk as the program sees it in a robot run: the real file system, with
// the free space of chosen folders set by the script (floppy discs).

#include <map>

#include "ui/file_system.h"

namespace pawlodge::robot {

class RobotFileSystem : public FileSystem {
  public:
    explicit RobotFileSystem(FileSystem& inner) : inner_(inner) {}

    // From now on FreeSpace of `folder`, or of a folder inside it, is `bytes`.
    void SetFreeSpace(const std::string& folder, std::uint64_t bytes);

    std::optional<std::string> FindFile(const std::string& path) const override {
        return inner_.FindFile(path);
    }
    ReadResult ReadFile(const std::string& path, std::size_t limit = SIZE_MAX) const override {
        return inner_.ReadFile(path, limit);
    }
    WriteResult WriteFileAtomic(const std::string& path, const std::string& bytes) override {
        return inner_.WriteFileAtomic(path, bytes);
    }
    WriteResult CopyFile(const std::string& from, const std::string& to) override {
        return inner_.CopyFile(from, to);
    }
    bool DeleteFile(const std::string& path) override { return inner_.DeleteFile(path); }
    bool IsFolder(const std::string& path) const override { return inner_.IsFolder(path); }
    bool MakeFolder(const std::string& path) override { return inner_.MakeFolder(path); }
    bool RemoveFolder(const std::string& path) override { return inner_.RemoveFolder(path); }
    std::vector<std::string> ListFiles(const std::string& folder,
                                       const std::string& pattern) const override {
        return inner_.ListFiles(folder, pattern);
    }
    std::optional<std::uint64_t> FreeSpace(const std::string& folder) const override;
    std::vector<std::string> ListFolders(const std::string& folder) const override {
        return inner_.ListFolders(folder);
    }

  private:
    FileSystem& inner_;
    std::map<std::string, std::uint64_t> freeSpace_;  // folder without trailing '/'
};

}  // namespace pawlodge::robot
