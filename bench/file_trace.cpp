/*
 * Forwards each file operation to the wrapped file system and, while recording is on, notes it in
 * a trace that can later be replayed or summed up. The trace keeps one list per kind of entry, so
 * the order inside a kind survives but the order between kinds does not. Calls are noted whatever
 * their outcome, and except for a copy they are noted before being forwarded.
 */
#include "bench/file_trace.h"

#include <sys/stat.h>

namespace pawlodge::bench {

// Adds the other trace's entries after this one's, kind by kind. The other trace must be a
// different object, as a vector cannot insert a range of itself.
void FileTrace::Append(const FileTrace& other) {
    reads.insert(reads.end(), other.reads.begin(), other.reads.end());
    probes.insert(probes.end(), other.probes.begin(), other.probes.end());
    listings.insert(listings.end(), other.listings.begin(), other.listings.end());
    deletes.insert(deletes.end(), other.deletes.begin(), other.deletes.end());
    writes.insert(writes.end(), other.writes.begin(), other.writes.end());
}

// Reads are named even when there are none; the other kinds appear only when present, so 3 reads
// and 2 probes give "3 reads, 2 probes".
std::string FileTrace::Summary() const {
    std::string text = std::to_string(reads.size()) + " reads";
    if (!writes.empty()) {
        text += ", " + std::to_string(writes.size()) + " writes";
    }
    if (!deletes.empty()) {
        text += ", " + std::to_string(deletes.size()) + " deletes";
    }
    if (!listings.empty()) {
        text += ", " + std::to_string(listings.size()) + " listings";
    }
    if (!probes.empty()) {
        text += ", " + std::to_string(probes.size()) + " probes";
    }
    return text;
}

std::optional<std::string> TracingFileSystem::FindFile(const std::string& path) const {
    if (recording_) {
        trace_.probes.push_back(path);
    }
    return Inner().FindFile(path);
}

void TracingFileSystem::ReadFileInto(const std::string& path, std::size_t limit,
                                     ReadResult& into) const {
    if (recording_) {
        trace_.reads.push_back({path, limit});
    }
    Inner().ReadFileInto(path, limit, into);
}

WriteResult TracingFileSystem::WriteFileAtomic(const std::string& path, const std::string& bytes) {
    if (recording_) {
        trace_.writes.emplace_back(path, bytes.size());
    }
    return Inner().WriteFileAtomic(path, bytes);
}

WriteResult TracingFileSystem::CopyFile(const std::string& from, const std::string& to) {
    // The copy runs first because the size noted below is that of the finished file at
    // result.path; if stat fails there, the write is noted with 0 bytes.
    WriteResult result = Inner().CopyFile(from, to);
    if (recording_) {
        trace_.reads.push_back({from, SIZE_MAX});
        struct stat info {};
        const std::size_t size =
            ::stat(result.path.c_str(), &info) == 0 ? static_cast<std::size_t>(info.st_size) : 0;
        trace_.writes.emplace_back(to, size);
    }
    return result;
}

bool TracingFileSystem::DeleteFile(const std::string& path) {
    if (recording_) {
        trace_.deletes.push_back(path);
    }
    return Inner().DeleteFile(path);
}

bool TracingFileSystem::IsFolder(const std::string& path) const {
    if (recording_) {
        trace_.probes.push_back(path);
    }
    return Inner().IsFolder(path);
}

std::vector<std::string> TracingFileSystem::ListFiles(const std::string& folder,
                                                      const std::string& pattern) const {
    if (recording_) {
        trace_.listings.push_back(folder);
    }
    return Inner().ListFiles(folder, pattern);
}

std::vector<std::string> TracingFileSystem::ListFolders(const std::string& folder) const {
    if (recording_) {
        trace_.listings.push_back(folder);
    }
    return Inner().ListFolders(folder);
}

}  // namespace pawlodge::bench
