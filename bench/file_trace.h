#pragma once
// What an operation asks of the file system, recorded on one run so that the
// same file work can be done again raw (plain open, read, close; atomic
// writes) as the operation's baseline.

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "ui/forwarding_file_system.h"

namespace pawlodge::bench {

struct FileTrace {
    struct Read {
        std::string path;
        std::size_t limit = SIZE_MAX;
    };
    std::vector<Read> reads;            // every read, present or not
    std::vector<std::string> probes;    // FindFile, IsFolder
    std::vector<std::string> listings;  // folders listed
    std::vector<std::string> deletes;
    // Atomic whole-file writes: the path and the number of bytes.
    std::vector<std::pair<std::string, std::size_t>> writes;

    void Append(const FileTrace& other);
    // "599 reads, 24 writes" and the like.
    std::string Summary() const;
};

// Passes everything to the file system it wraps and, while recording,
// notes every call in the trace. A copy counts as a read and a write.
class TracingFileSystem : public ForwardingFileSystem {
  public:
    explicit TracingFileSystem(FileSystem& inner) : ForwardingFileSystem(inner) {}

    void StartRecording() {
        trace_ = FileTrace{};
        recording_ = true;
    }
    FileTrace StopRecording() {
        recording_ = false;
        return std::move(trace_);
    }

    std::optional<std::string> FindFile(const std::string& path) const override;
    void ReadFileInto(const std::string& path, std::size_t limit, ReadResult& into) const override;
    WriteResult WriteFileAtomic(const std::string& path, const std::string& bytes) override;
    WriteResult CopyFile(const std::string& from, const std::string& to) override;
    bool DeleteFile(const std::string& path) override;
    bool IsFolder(const std::string& path) const override;
    std::vector<std::string> ListFiles(const std::string& folder,
                                       const std::string& pattern) const override;
    std::vector<std::string> ListFolders(const std::string& folder) const override;

  private:
    bool recording_ = false;
    mutable FileTrace trace_;
};

}  // namespace pawlodge::bench
