#pragma once
// Reading and writing one record file whole.

#include <cstddef>
#include <string>
#include <string_view>

#include "ui/file_system.h"

namespace pawlodge {

// A record read from its file. When the file cannot be read the record is the
// cleared one and `status` says why (Missing: no such file; Failed: it exists
// but could not be read).
template <typename Record>
struct Loaded {
    Record record{};
    ReadStatus status = ReadStatus::Missing;
    bool ok() const { return status == ReadStatus::Ok; }
};

// Reads at most `size` bytes of the file.
ReadResult ReadRecordFile(const FileSystem& files, const std::string& path, std::size_t size);

// True when `stem` can name a client's files: not empty, no folder separator
// ('/' or '\'), no NUL, and not "." or "..". A stem comes from typed names and
// must never lead a path out of the data folder.
bool IsSafeStem(std::string_view stem);

// DataDirectory + stem + "." + extension; empty when the stem is not safe.
std::string ClientFilePath(std::string_view dataDirectory, std::string_view stem,
                           std::string_view extension);

}  // namespace pawlodge
