// pawlodge-bench: every operation over the whole register timed on the full
// data set, next to the least its file work can cost, and one table of the
// results.
//
//   pawlodge-bench [--work FOLDER] [--keep] [--benchmark_filter=...] [...]
//   pawlodge-bench --profile TEXT RUNS   (the first case whose name holds TEXT,
//                                         RUNS times, untimed: for a profiler)
//
// The work folder (a new one under the system's temporary folder unless
// given) holds the data set, its backup and the baselines' scratch folders;
// a folder made here is removed at the end unless --keep is given. Exit status 1 when a
// target is missed or a case could not run.

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/bench_cases.h"
#include "bench/bench_table.h"
#include "bench/bench_world.h"

namespace {

std::string NewWorkFolder() {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "pawlodge-bench-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) {
        return {};
    }
    return pattern;
}

// Runs one case's operation again and again, for a profiler to watch.
int Profile(const std::vector<pawlodge::bench::BenchCase>& cases, const std::string& text,
            int runs) {
    for (const pawlodge::bench::BenchCase& benchCase : cases) {
        if (benchCase.name.find(text) == std::string::npos) {
            continue;
        }
        std::fprintf(stderr, "running %s %d times\n", benchCase.name.c_str(), runs);
        for (int i = 0; i < runs; ++i) {
            if (benchCase.prepareOperation) {
                benchCase.prepareOperation();
            }
            benchCase.operation();
        }
        return 0;
    }
    std::fprintf(stderr, "no case is named like %s\n", text.c_str());
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    using namespace pawlodge;
    using namespace pawlodge::bench;

    std::string work;
    bool keep = false;
    std::string profiled;
    int profileRuns = 0;
    std::vector<char*> rest{argv[0]};
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--work" && i + 1 < argc) {
            work = argv[++i];
        } else if (arg == "--profile" && i + 2 < argc) {
            profiled = argv[++i];
            profileRuns = std::atoi(argv[++i]);
        } else if (arg == "--keep") {
            keep = true;
        } else {
            rest.push_back(argv[i]);
        }
    }
    int benchmarkArgc = static_cast<int>(rest.size());
    benchmark::Initialize(&benchmarkArgc, rest.data());
    if (benchmark::ReportUnrecognizedArguments(benchmarkArgc, rest.data())) {
        return 2;
    }
    const bool madeWork = work.empty();
    if (madeWork) {
        work = NewWorkFolder();
    }
    if (work.empty()) {
        std::fprintf(stderr, "cannot make a work folder\n");
        return 1;
    }

    int status = 0;
    {
        std::fprintf(stderr, "Writing the full data set into %s...\n", work.c_str());
        BenchWorld world(work, DataSetOptions{});
        if (!world.ok) {
            std::fprintf(stderr, "%s\n", world.error.c_str());
            return 1;
        }
        std::fprintf(stderr, "%d clients, %d cats with %d different names, %zu files, %llu bytes\n",
                     world.dataSet.index.count, world.dataSet.catNames,
                     world.dataSet.distinctCatNames, world.dataSet.fileNames.size(),
                     static_cast<unsigned long long>(world.dataSet.totalBytes));

        CaseList cases(world);
        AddStartUpCases(cases);
        AddClientCases(cases);
        AddListCases(cases);
        AddReportCases(cases);
        AddAccountCases(cases);
        AddSortCases(cases);
        AddBackupCases(cases);
        for (const std::string& error : cases.Errors()) {
            std::fprintf(stderr, "cannot time %s\n", error.c_str());
            status = 1;
        }

        if (!profiled.empty()) {
            status = Profile(cases.Cases(), profiled, profileRuns);
        } else {
            RegisterCases(cases.Cases());
            MedianReporter medians;
            benchmark::RunSpecifiedBenchmarks(&medians);
            benchmark::Shutdown();
            const int missed = PrintTable(cases.Cases(), medians, stdout);
            std::printf("\n%d of the targets missed.\n", missed);
            if (missed > 0) {
                status = 1;
            }
        }
    }
    if (madeWork && !keep) {
        std::error_code ignored;
        std::filesystem::remove_all(work, ignored);
    }
    return status;
}
