#pragma once
// The program's view of the file system: every write that fails is told to
// the person at once, naming the file and the system's reason, so that no
// save is lost in silence. Reads and everything else pass straight through.

#include "ui/desk.h"
#include "ui/forwarding_file_system.h"

namespace pawlodge {

class ReportingFileSystem : public ForwardingFileSystem {
  public:
    ReportingFileSystem(FileSystem& inner, Desk& desk) : ForwardingFileSystem(inner), desk_(desk) {}

    WriteResult WriteFileAtomic(const std::string& path, const std::string& bytes) override;
    WriteResult CopyFile(const std::string& from, const std::string& to) override;

    // Copies made by backup and restore report their own failures.
    FileSystem& Unreported() { return Inner(); }

  private:
    void Report(const WriteResult& result);

    Desk& desk_;
};

// The text shown when a file could not be saved.
std::string SaveFailureText(const WriteResult& result);

}  // namespace pawlodge
