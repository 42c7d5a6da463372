#include "bench/bench_table.h"

#include <cmath>

namespace pawlodge::bench {

namespace {

void TimedLoop(benchmark::State& state, const std::function<void()>& prepare,
               const std::function<void()>& run) {
    for (auto _ : state) {
        if (prepare) {
            state.PauseTiming();
            prepare();
            state.ResumeTiming();
        }
        run();
    }
}

void Register(const std::string& name, const BenchCase& benchCase,
              const std::function<void()>& prepare, const std::function<void()>& run) {
    benchmark::internal::Benchmark* registered = benchmark::RegisterBenchmark(
        name.c_str(), [&prepare, &run](benchmark::State& state) { TimedLoop(state, prepare, run); });
    registered->UseRealTime()->Unit(benchmark::kMillisecond)->ReportAggregatesOnly(true);
    if (benchCase.slow) {
        registered->Iterations(1)->Repetitions(3);
    } else {
        registered->MinTime(0.1)->Repetitions(5);
    }
}

std::string TimeText(double seconds) {
    char text[32];
    if (seconds < 0) {
        return "-";
    }
    if (seconds < 1e-3) {
        std::snprintf(text, sizeof text, "%.1f us", seconds * 1e6);
    } else if (seconds < 1.0) {
        std::snprintf(text, sizeof text, "%.2f ms", seconds * 1e3);
    } else {
        std::snprintf(text, sizeof text, "%.2f s", seconds);
    }
    return text;
}

std::string TargetText(CaseKind kind) {
    switch (kind) {
        case CaseKind::ReadOnly:
            return "<= 2.0";
        case CaseKind::Writing:
            return "<= 1.5";
        case CaseKind::Sort:
            return "<= 0.05";
        case CaseKind::Info:
            break;
    }
    return "-";
}

}  // namespace

bool MedianReporter::ReportContext(const Context&) {
    std::fprintf(stderr, "Timing every operation next to its baseline (median of the runs)...\n");
    return true;
}

void MedianReporter::ReportRuns(const std::vector<Run>& runs) {
    for (const Run& run : runs) {
        if (run.run_type != Run::RT_Aggregate || run.aggregate_name != "median") {
            continue;
        }
        const double seconds =
            run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
        medians_[run.run_name.function_name] = seconds;
        std::fprintf(stderr, "  %-58s %s\n", run.run_name.function_name.c_str(),
                     TimeText(seconds).c_str());
    }
}

double MedianReporter::Median(const std::string& name) const {
    const auto found = medians_.find(name);
    return found == medians_.end() ? -1.0 : found->second;
}

std::string OperationName(const BenchCase& benchCase) { return benchCase.name; }

std::string BaselineName(const BenchCase& benchCase) { return benchCase.name + " [baseline]"; }

void RegisterCases(const std::vector<BenchCase>& cases) {
    for (const BenchCase& benchCase : cases) {
        Register(OperationName(benchCase), benchCase, benchCase.prepareOperation,
                 benchCase.operation);
        Register(BaselineName(benchCase), benchCase, benchCase.prepareBaseline,
                 benchCase.baseline);
    }
}

int PrintTable(const std::vector<BenchCase>& cases, const MedianReporter& medians,
               std::FILE* out) {
    int missed = 0;
    std::fprintf(out, "\n%-48s %10s %10s %7s %8s  %-6s %s\n", "operation", "time", "baseline",
                 "ratio", "target", "", "baseline work");
    std::fprintf(out, "%s\n", std::string(130, '-').c_str());
    for (const BenchCase& benchCase : cases) {
        const double time = medians.Median(OperationName(benchCase));
        const double baseline = medians.Median(BaselineName(benchCase));
        if (time < 0 || baseline < 0) {
            continue;  // left out by a filter
        }
        const double ratio = baseline > 0 ? time / baseline : INFINITY;
        std::string verdict = "";
        if (benchCase.kind != CaseKind::Info) {
            const bool met = ratio <= TargetRatio(benchCase.kind);
            verdict = met ? "ok" : "MISSED";
            missed += met ? 0 : 1;
        }
        std::string work = benchCase.work;
        if (benchCase.kind == CaseKind::Sort || benchCase.kind == CaseKind::Info) {
            char faster[48];
            std::snprintf(faster, sizeof faster, " (%.0fx faster)", 1.0 / ratio);
            work += faster;
        }
        std::fprintf(out, "%-48s %10s %10s %7.3f %8s  %-6s %s\n", benchCase.name.c_str(),
                     TimeText(time).c_str(), TimeText(baseline).c_str(), ratio,
                     TargetText(benchCase.kind).c_str(), verdict.c_str(), work.c_str());
    }
    return missed;
}

}  // namespace pawlodge::bench
