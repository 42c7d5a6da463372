#pragma once
// The program's view of the file system: every write that fails is told to
// the person at once, naming the file and the system's reason, so that no
// save is lost in silence. Reads and everything else pass straight through.

#include "ui/desk.h"
#include "ui/file_system.h"

namespace pawlodge {

class ReportingFileSystem : public FileSystem {
public:
    ReportingFileSystem(FileSystem& inner, Desk& desk) : inner_(inner), desk_(desk) {}

    std::optional<std::string> FindFile(const std::string& path) const override {
        return inner_.FindFile(path);
    }
    ReadResult ReadFile(const std::string& path, std::size_t limit) const override {
        return inner_.ReadFile(path, limit);
    }
    WriteResult WriteFileAtomic(const std::string& path, const std::string& bytes) override;
    WriteResult CopyFile(const std::string& from, const std::string& to) override;
    bool DeleteFile(const std::string& path) override { return inner_.DeleteFile(path); }
    bool IsFolder(const std::string& path) const override { return inner_.IsFolder(path); }
    bool MakeFolder(const std::string& path) override { return inner_.MakeFolder(path); }
    bool RemoveFolder(const std::string& path) override { return inner_.RemoveFolder(path); }
    std::vector<std::string> ListFiles(const std::string& folder,
                                       const std::string& pattern) const override {
        return inner_.ListFiles(folder, pattern);
    }
    std::optional<std::uint64_t> FreeSpace(const std::string& folder) const override {
        return inner_.FreeSpace(folder);
    }
    std::vector<std::string> ListFolders(const std::string& folder) const override {
        return inner_.ListFolders(folder);
    }

    // Copies made by backup and restore report their own failures.
    FileSystem& Unreported() { return inner_; }

private:
    void Report(const WriteResult& result);

    FileSystem& inner_;
    Desk& desk_;
};

// The text shown when a file could not be saved.
std::string SaveFailureText(const WriteResult& result);

}  // namespace pawlodge
