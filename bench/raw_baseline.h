#pragma once
// The least an operation's file work can cost: the same files read with plain
// open, read and close (from the page cache once warm), the same folders
// listed, and the same number of atomic whole-file writes of the same sizes,
// made by DiskFileSystem::WriteFileAtomic into a scratch folder of their own
// so the data set is not touched.

#include <map>
#include <string>
#include <vector>

#include "bench/file_trace.h"
#include "ui/disk_file_system.h"

namespace pawlodge::bench {

class RawBaseline {
  public:
    // `scratchFolder` (ending with the separator) must exist; the writes and
    // deletes of the trace go there under their own file names.
    RawBaseline(const FileTrace& trace, std::string scratchFolder);

    // One pass over the trace's file work.
    void Run();

  private:
    struct Write {
        std::string path;
        const std::string* bytes = nullptr;
    };

    FileTrace trace_;
    std::vector<std::string> deletes_;
    std::vector<Write> writes_;
    std::map<std::size_t, std::string> contents_;  // one text per write size
    std::vector<char> buffer_;
    DiskFileSystem disk_;
};

// The raw read of one file: open, read up to `limit` bytes, close. The number
// of bytes read; -1 when the file does not open.
long RawRead(const std::string& path, std::size_t limit, std::vector<char>& buffer);

// The names in a folder, read with opendir and readdir; their number.
int RawList(const std::string& folder);

}  // namespace pawlodge::bench
