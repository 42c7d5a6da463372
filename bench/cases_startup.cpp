// Start-up: the data set opened by a new program, as the main frame's set-up
// does it: the client index read, checked, sorted and saved, the past index
// checked, the rates, the establishment's records and the euro rate loaded.

#include <benchmark/benchmark.h>

#include <sys/stat.h>

#include <filesystem>
#include <vector>

#include "app/data_folder_lock.h"
#include "bench/bench_cases.h"
#include "store/client_index.h"

namespace pawlodge::bench {

void AddStartUpCases(CaseList& cases) {
    BenchWorld& world = cases.World();
    auto startUp = [&world] {
        Program program(world.services);
        if (!world.StartProgram(program)) {
            world.desk.Expect(-1, {});  // seen as a fault: the start-up asked something
        }
        benchmark::DoNotOptimize(program.clientIndex.count);
    };

    // Work done beside the program's file system: the settings file read and
    // its writes, the lock file opened, and the data folder listed for the
    // temporaries of interrupted writes.
    FileTrace extra;
    extra.reads.push_back({world.settingsPath, SIZE_MAX});
    extra.probes.push_back(world.dataDirectory + std::string(kDataFolderLockName));
    extra.listings.push_back(world.dataDirectory);
    // The writes of the settings file: a write that changes nothing is not
    // made, so they are counted by the file being replaced (a new inode).
    const auto inode = [&world] {
        struct stat info {};
        return ::stat(world.settingsPath.c_str(), &info) == 0 ? info.st_ino : ino_t{0};
    };
    std::vector<ino_t> seen{inode()};
    world.settings.onWrite = [&seen, &inode](std::string_view, std::string_view) {
        seen.push_back(inode());
    };
    startUp();
    world.settings.onWrite = nullptr;
    seen.push_back(inode());
    std::error_code failed;
    const auto settingsSize = std::filesystem::file_size(world.settingsPath, failed);
    for (std::size_t i = 1; i < seen.size(); ++i) {
        if (seen[i] != seen[i - 1]) {
            extra.writes.emplace_back(world.settingsPath, failed ? 0 : settingsSize);
        }
    }
    cases.AddTraced("start-up: index, rates, establishment", CaseKind::Writing, startUp, extra, {},
                    false);
}

}  // namespace pawlodge::bench
