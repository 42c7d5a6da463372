/*
 * Builds benchmark cases by running each operation once under a recorder and making a baseline
 * that repeats the recorded file work. The order matters: the data is prepared, the run is traced,
 * extra work is appended, the scratch folder is filled, and then the case is stored. A run with
 * faults leaves an error in the list instead of a case. The stored functions run much later, so
 * they own what they use.
 */
#include "bench/bench_cases.h"

#include <filesystem>
#include <fstream>
#include <set>

namespace pawlodge::bench {

namespace {

// Keeps the slash: "data/a.dat" gives "data/", and a bare "a.dat" gives ".".
std::string FolderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string(".") : path.substr(0, slash + 1);
}

// The scratch folder gets an empty file for every name in the folders the
// operation writes into, so the baseline's writes land in a folder as full
// as the operation's (renames and syncs cost more in a bigger folder).
void MirrorNames(const FileTrace& trace, const std::string& scratch) {
    std::set<std::string> folders;
    for (const auto& [path, size] : trace.writes) {
        folders.insert(FolderOf(path));
    }
    for (const std::string& path : trace.deletes) {
        folders.insert(FolderOf(path));
    }
    std::error_code failed;
    for (const std::string& folder : folders) {
        // A folder that cannot be opened gives an empty listing through the error code and is
        // passed over.
        for (const auto& entry : std::filesystem::directory_iterator(folder, failed)) {
            const std::filesystem::path name = entry.path().filename();
            // Names from several folders meet in one scratch folder, so a name found twice makes
            // one file.
            if (entry.is_regular_file(failed) && !std::filesystem::exists(scratch / name)) {
                std::ofstream(std::filesystem::path(scratch) / name);
            }
        }
    }
}

}  // namespace

// The highest allowed operation time over baseline time. For Sort, a baseline of 2 s allows 0.1 s.
// Info gives 0.0, which no real ratio can meet, so the kind must be tested before comparing.
double TargetRatio(CaseKind kind) {
    switch (kind) {
        case CaseKind::ReadOnly:
            return 2.0;
        case CaseKind::Writing:
            return 1.5;
        case CaseKind::Sort:
            return 1.0 / 20.0;
        case CaseKind::Info:
            break;
    }
    return 0.0;
}

void CaseList::AddTraced(std::string name, CaseKind kind, std::function<void()> operation,
                         std::function<void()> prepare, bool slow) {
    AddTraced(std::move(name), kind, std::move(operation), FileTrace{}, std::move(prepare), slow);
}

void CaseList::AddTraced(std::string name, CaseKind kind, std::function<void()> operation,
                         const FileTrace& extra, std::function<void()> prepare, bool slow) {
    // Done before the trace too, so the recorded run starts from the same data as the timed ones,
    // and outside the recording, so its files do not count as the operation's.
    if (prepare) {
        prepare();
    }
    std::vector<std::string> faults;
    FileTrace trace = world_.Trace(operation, faults);
    // The first fault is enough for the error text. Returning here leaves name unmoved and uses up
    // no scratch folder number.
    if (!faults.empty()) {
        Fail(name + ": " + faults.front());
        return;
    }
    trace.Append(extra);
    // The running number gives each case a folder of its own: "baseline-1", "baseline-2" and so
    // on.
    const std::string scratch = world_.Folder("baseline-" + std::to_string(++scratchFolders_));
    MirrorNames(trace, scratch);
    // Shared, because std::function copies its closure: every copy of the case then runs the same
    // baseline object, which lives as long as the last copy.
    auto baseline = std::make_shared<RawBaseline>(trace, scratch);

    BenchCase benchCase;
    benchCase.name = std::move(name);
    benchCase.kind = kind;
    benchCase.work = trace.Summary();
    benchCase.operation = std::move(operation);
    benchCase.baseline = [baseline] { baseline->Run(); };
    benchCase.prepareOperation = std::move(prepare);
    benchCase.slow = slow;
    Add(std::move(benchCase));
}

}  // namespace pawlodge::bench
