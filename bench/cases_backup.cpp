// A folder backup of the whole data set (the old backup emptied, every file
// copied) and the restore of that backup over the data folder.

#include <benchmark/benchmark.h>

#include <string>

#include "backup/folder_copy.h"
#include "bench/bench_cases.h"

namespace pawlodge::bench {

void AddBackupCases(CaseList& cases) {
    BenchWorld& world = cases.World();
    const std::string target = world.Folder("backup");
    // Every timed backup replaces the one before it: the traced run too must
    // find an old backup to delete, or its baseline would leave out the
    // deletions that every timed run makes.
    BackUpDataFolder(world.files, world.dataDirectory, target, [](const std::string&) {});

    cases.AddTraced(
        "Backup to a folder", CaseKind::Writing,
        [&world, target] {
            const FolderBackupResult result = BackUpDataFolder(world.files, world.dataDirectory,
                                                               target, [](const std::string&) {});
            if (!result.complete()) {
                world.desk.Expect(-1, {});  // seen as a fault
            }
            benchmark::DoNotOptimize(result.copied);
        },
        {}, true);

    std::string source = target;
    source.pop_back();  // the backup folder without its separator
    cases.AddTraced(
        "Restore from the folder backup", CaseKind::Writing,
        [&world, source] {
            const RestoreResult result =
                RestoreDataFolder(world.files, source, world.dataDirectory);
            if (!result.failed.empty()) {
                world.desk.Expect(-1, {});  // seen as a fault
            }
            benchmark::DoNotOptimize(result.copied);
        },
        {}, true);
}

}  // namespace pawlodge::bench
