/*
 * Repeats the file work of a recorded trace with direct calls, to give a benchmark the cost of
 * that work alone. The constructor prepares the scratch paths and the bytes to write, so that Run
 * spends its time on the calls. Run goes kind by kind, not in the order of the recorded operation.
 */
#include "bench/raw_baseline.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>

#include <benchmark/benchmark.h>

namespace pawlodge::bench {

namespace {

std::string FileNameOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

long RawRead(const std::string& path, std::size_t limit, std::vector<char>& buffer) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        return -1;
    }
    long total = 0;
    // Each chunk overwrites the last, as only the count matters. With a 65536-byte buffer and a
    // limit of 100000, a long file takes reads of 65536 and 34464 bytes when both come back full.
    while (static_cast<std::size_t>(total) < limit) {
        const std::size_t want = std::min(buffer.size(), limit - static_cast<std::size_t>(total));
        const ssize_t got = ::read(fd, buffer.data(), want);
        if (got <= 0) {
            break;
        }
        total += got;
    }
    ::close(fd);
    return total;
}

int RawList(const std::string& folder) {
    DIR* dir = ::opendir(folder.c_str());
    if (dir == nullptr) {
        return 0;
    }
    int names = 0;
    while (const dirent* entry = ::readdir(dir)) {
        benchmark::DoNotOptimize(entry->d_name[0]);
        ++names;
    }
    ::closedir(dir);
    return names;
}

RawBaseline::RawBaseline(const FileTrace& trace, std::string scratchFolder)
    : trace_(trace), buffer_(65536) {
    for (const std::string& path : trace_.deletes) {
        deletes_.push_back(scratchFolder + FileNameOf(path));
    }
    for (const auto& [path, size] : trace_.writes) {
        // Writes of equal size share one text. A std::map does not move its elements as it grows,
        // so the stored pointers stay valid.
        auto [it, added] = contents_.try_emplace(size, std::string(size, 'w'));
        writes_.push_back({scratchFolder + FileNameOf(path), &it->second});
    }
}

void RawBaseline::Run() {
    for (const std::string& path : trace_.probes) {
        struct stat info {};
        benchmark::DoNotOptimize(::stat(path.c_str(), &info));
    }
    for (const std::string& folder : trace_.listings) {
        benchmark::DoNotOptimize(RawList(folder));
    }
    for (const FileTrace::Read& read : trace_.reads) {
        benchmark::DoNotOptimize(RawRead(read.path, read.limit, buffer_));
    }
    // Deletes come before writes, so on a later pass they can remove files the earlier pass wrote
    // under the same names.
    for (const std::string& path : deletes_) {
        benchmark::DoNotOptimize(::unlink(path.c_str()));
    }
    for (const Write& write : writes_) {
        benchmark::DoNotOptimize(disk_.WriteFileAtomic(write.path, *write.bytes));
    }
}

}  // namespace pawlodge::bench
