#pragma once
// A file system that passes every call to another one: the base of the ones
// that change a few calls of the file system they wrap (report failed saves,
// set the free space, trace or refuse calls) and pass the rest through.

#include "ui/file_system.h"

namespace pawlodge {

class ForwardingFileSystem : public FileSystem {
  public:
    explicit ForwardingFileSystem(FileSystem& inner) : inner_(inner) {}

    std::optional<std::string> FindFile(const std::string& path) const override {
        return inner_.FindFile(path);
    }
    void ReadFileInto(const std::string& path, std::size_t limit, ReadResult& into) const override {
        inner_.ReadFileInto(path, limit, into);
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
    std::optional<std::uint64_t> FreeSpace(const std::string& folder) const override {
        return inner_.FreeSpace(folder);
    }
    std::vector<std::string> ListFolders(const std::string& folder) const override {
        return inner_.ListFolders(folder);
    }

  protected:
    // The file system wrapped.
    FileSystem& Inner() const { return inner_; }

  private:
    FileSystem& inner_;
};

}  // namespace pawlodge
