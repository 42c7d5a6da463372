#include "bench/bench_cases.h"

namespace pawlodge::bench {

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
    if (prepare) {
        prepare();
    }
    std::vector<std::string> faults;
    FileTrace trace = world_.Trace(operation, faults);
    if (!faults.empty()) {
        Fail(name + ": " + faults.front());
        return;
    }
    trace.Append(extra);
    const std::string scratch = world_.Folder("baseline-" + std::to_string(++scratchFolders_));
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
