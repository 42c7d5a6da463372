/*
 * Gives the tests a FileSystem whose contents they can set and inspect through public members.
 * Reads, writes, copies and deletions resolve their path through FindFile, so they agree on which
 * stored file a path means. Folders are kept in a separate set and are not consulted when files
 * are written or read.
 */
#pragma once
// An in-memory FileSystem for the store tests: whole files keyed by path,
// letter case of the file name ignored on lookup, and writes that can be made
// to fail per path.

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "ui/ascii_case.h"
#include "ui/file_system.h"

namespace pawlodge::testing {

class MemoryFileSystem : public FileSystem {
  public:
    std::map<std::string, std::string> files;
    std::set<std::string> failingWrites;  // exact paths whose writes fail
    std::set<std::string> unreadable;     // exact paths that exist but cannot be read
    // Counts attempts, failed ones included; a copy whose source cannot be read adds nothing.
    int writeCount = 0;

    std::optional<std::string> FindFile(const std::string& path) const override {
        // An exact match wins, so two names differing only in case can both be reached. Otherwise
        // the first match in map order is returned, in its stored spelling.
        if (files.count(path) != 0) {
            return path;
        }
        for (const auto& [name, bytes] : files) {
            if (EqualsIgnoringAsciiCase(name, path)) {
                return name;
            }
        }
        return std::nullopt;
    }

    void ReadFileInto(const std::string& path, std::size_t limit, ReadResult& into) const override {
        const std::optional<std::string> found = FindFile(path);
        if (!found) {
            into = ReadResult{ReadStatus::Missing, {}, {}};
        } else if (unreadable.count(*found) != 0) {
            into = ReadResult{ReadStatus::Failed, {}, "Permission denied"};
        } else {
            // A file longer than the limit is cut without any sign of it; the status is still Ok.
            into = ReadResult{ReadStatus::Ok, files.at(*found).substr(0, limit), {}};
        }
    }

    WriteResult WriteFileAtomic(const std::string& path, const std::string& bytes) override {
        ++writeCount;
        // Checked against the path as the caller spelt it, before any case matching, and nothing
        // is stored on failure.
        if (failingWrites.count(path) != 0) {
            return WriteResult{false, path, "No space left on device"};
        }
        // Reuses the stored spelling of an existing file, so saving "A.DAT" over "A.dat" replaces
        // it instead of adding a second file.
        const std::string target = FindFile(path).value_or(path);
        files[target] = bytes;
        return WriteResult{true, target, {}};
    }

    WriteResult CopyFile(const std::string& from, const std::string& to) override {
        const ReadResult read = ReadFile(from, SIZE_MAX);
        if (!read.ok()) {
            return WriteResult{false, to, "cannot read " + from};
        }
        return WriteFileAtomic(to, read.bytes);
    }

    bool DeleteFile(const std::string& path) override {
        const std::optional<std::string> found = FindFile(path);
        return found && files.erase(*found) == 1;
    }

    bool IsFolder(const std::string& path) const override { return folders.count(path) != 0; }
    // False when the folder is already there. Missing parent folders are neither noticed nor
    // created.
    bool MakeFolder(const std::string& path) override { return folders.insert(path).second; }
    bool RemoveFolder(const std::string& path) override { return folders.erase(path) == 1; }

    std::vector<std::string> ListFiles(const std::string&, const std::string&) const override {
        return {};
    }
    std::optional<std::uint64_t> FreeSpace(const std::string&) const override {
        return std::nullopt;
    }

    bool Exists(const std::string& path) const { return FindFile(path).has_value(); }
    // Needs the exact stored spelling; std::map::at throws for any other path.
    const std::string& Bytes(const std::string& path) const { return files.at(path); }

  private:
    std::set<std::string> folders;
};

}  // namespace pawlodge::testing
