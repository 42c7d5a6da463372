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

// Reads at most `size` bytes of the file; an empty path reads as Missing.
ReadResult ReadRecordFile(const FileSystem& files, const std::string& path, std::size_t size);

// The record decoded from what was read, or the cleared record.
template <typename Record, typename Decode>
Loaded<Record> LoadedFrom(const ReadResult& read, Decode decode) {
    if (read.ok()) {
        return Loaded<Record>{decode(read.bytes), read.status};  // decoded in place
    }
    Loaded<Record> cleared;
    cleared.status = read.status;
    return cleared;
}

// True when `stem` can name a client's files: not empty, no folder separator
// ('/' or '\'), no NUL, and not "." or "..". A stem comes from typed names and
// must never lead a path out of the data folder.
bool IsSafeStem(std::string_view stem);

// DataDirectory + stem + "." + extension; empty when the stem is not safe.
std::string ClientFilePath(std::string_view dataDirectory, std::string_view stem,
                           std::string_view extension);

// Reads at most `size` bytes of a client's file; Missing when the stem is not safe.
ReadResult ReadClientFile(const FileSystem& files, std::string_view dataDirectory,
                          std::string_view stem, std::string_view extension, std::size_t size);
// The same into `into`, whose room is used again (see FileSystem::ReadFileInto).
void ReadClientFileInto(const FileSystem& files, std::string_view dataDirectory,
                        std::string_view stem, std::string_view extension, std::size_t size,
                        ReadResult& into);
// Writes a client's file whole; refused (not ok) when the stem is not safe.
WriteResult WriteClientFile(FileSystem& files, std::string_view dataDirectory,
                            std::string_view stem, std::string_view extension,
                            const std::string& bytes);

}  // namespace pawlodge
