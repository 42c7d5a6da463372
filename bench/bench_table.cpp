/*
 * Times each case against its baseline with Google Benchmark and judges the results. RegisterCases
 * hands the library one timed loop per case; the loop reports the operation's time as the
 * iteration time and the baseline's as a counter. MedianReporter collects both per repetition
 * under the case's name, and PrintTable looks the medians up by that name. The cases must
 * therefore be registered before the run and printed after it, from a vector that stays unchanged
 * in between.
 */
#include "bench/bench_table.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>

namespace pawlodge::bench {

namespace {

using Clock = std::chrono::steady_clock;

double Seconds(Clock::duration duration) {
    return std::chrono::duration<double>(duration).count();
}

// Each iteration runs the operation and its baseline, one right after the
// other, so the two meet the same load of the machine (the times of synced
// writes swing widely from one second to the next); which of the two runs
// first changes at every iteration, so neither is always the one that finds
// the other's writes still going to the disk. The operation's time is the
// iteration's; the baseline's goes in the counter "baseline".
void PairedLoop(benchmark::State& state, const BenchCase& benchCase, bool& baselineFirst) {
    double baseline = 0.0;
    for (auto _ : state) {
        double operationSeconds = 0.0;
        const auto runOperation = [&] {
            // Preparation comes before the clock starts, so putting the data back is not charged
            // to the operation.
            if (benchCase.prepareOperation) {
                benchCase.prepareOperation();
            }
            const Clock::time_point start = Clock::now();
            benchCase.operation();
            operationSeconds = Seconds(Clock::now() - start);
        };
        const auto runBaseline = [&] {
            if (benchCase.prepareBaseline) {
                benchCase.prepareBaseline();
            }
            const Clock::time_point start = Clock::now();
            benchCase.baseline();
            baseline += Seconds(Clock::now() - start);
        };
        // Flipped before it is tested: starting from false, the first iteration runs the baseline
        // first. The flag belongs to the caller, so the turns go on from one repetition to the
        // next.
        baselineFirst = !baselineFirst;
        if (baselineFirst) {
            runBaseline();
            runOperation();
        } else {
            runOperation();
            runBaseline();
        }
        // The loop's own clock would also count the baseline and the preparation. This hands over
        // the operation's share alone, and takes effect through UseManualTime in Register.
        state.SetIterationTime(operationSeconds);
    }
    // kAvgIterations divides the sum by the iterations: 0.2 s over 4 iterations is reported as
    // 0.05.
    state.counters[kBaselineCounter] =
        benchmark::Counter(baseline, benchmark::Counter::kAvgIterations);
}

// The closure keeps a reference to the case, so the case must stay in place until the benchmarks
// have run. The flag is shared to outlive this call; a slow case, at one iteration a repetition,
// would start with the baseline every time if the flag were local to the loop.
void Register(const BenchCase& benchCase) {
    auto baselineFirst = std::make_shared<bool>(false);
    benchmark::internal::Benchmark* registered = benchmark::RegisterBenchmark(
        benchCase.name.c_str(), [&benchCase, baselineFirst](benchmark::State& state) {
            PairedLoop(state, benchCase, *baselineFirst);
        });
    registered->UseManualTime()->Unit(benchmark::kMillisecond);
    // A slow case gets exactly one iteration in each of 7 repetitions. The others repeat until
    // about 0.1 s of operation time is gathered, with 7 repetitions for writing cases and 5 for
    // the rest.
    if (benchCase.slow) {
        registered->Iterations(1)->Repetitions(7);
    } else {
        registered->MinTime(0.1)->Repetitions(benchCase.kind == CaseKind::Writing ? 7 : 5);
    }
}

// Takes a copy, since it sorts. {3, 1, 2} gives 2, {1, 2, 3, 4} gives 2.5, and no values give -1,
// which the callers read as "did not run".
double Median(std::vector<double> values) {
    if (values.empty()) {
        return -1.0;
    }
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

std::string TimeText(double seconds) {
    char text[32];
    if (seconds < 0) {
        return "-";
    }
    // The unit follows the size: 0.0005 is "500.0 us", 0.25 is "250.00 ms" and 2 is "2.00 s".
    if (seconds < 1e-3) {
        std::snprintf(text, sizeof text, "%.1f us", seconds * 1e6);
    } else if (seconds < 1.0) {
        std::snprintf(text, sizeof text, "%.2f ms", seconds * 1e3);
    } else {
        std::snprintf(text, sizeof text, "%.2f s", seconds);
    }
    return text;
}

// The numbers are written out a second time here and must be kept in step with TargetRatio, whose
// 1/20 is the 0.05 below.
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
    std::fprintf(stderr,
                 "Timing every operation, each run followed by its baseline (medians of the "
                 "repetitions)...\n");
    // False would make the library skip the benchmarks.
    return true;
}

void MedianReporter::ReportRuns(const std::vector<Run>& runs) {
    for (const Run& run : runs) {
        // The library also reports its own aggregates of the repetitions, such as the mean;
        // counting them would put values that are no runs into the medians.
        if (run.run_type != Run::RT_Iteration || run.error_occurred) {
            continue;
        }
        // The adjusted time is per iteration in the run's unit: 12.5 in milliseconds, divided by
        // 1000, is 0.0125 s. The counter is already in seconds.
        const double seconds =
            run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
        const auto counter = run.counters.find(kBaselineCounter);
        const double baseline = counter == run.counters.end() ? -1.0 : counter->second.value;
        // function_name is the name as registered, without the suffixes the library adds for
        // iterations or repetitions, so PrintTable finds it by benchCase.name.
        Pairs& pairs = pairs_[run.run_name.function_name];
        pairs.times.push_back(seconds);
        pairs.baselines.push_back(baseline);
        // Without a positive baseline there is no ratio, so this list can be shorter than the
        // other two.
        if (baseline > 0) {
            pairs.ratios.push_back(seconds / baseline);
        }
    }
    const bool repetitions = std::any_of(
        runs.begin(), runs.end(), [](const Run& run) { return run.run_type == Run::RT_Iteration; });
    // Aggregates may come in a call of their own, which prints no progress line. The test also
    // rules out an empty list before front() is used.
    if (repetitions) {
        const std::string& name = runs.front().run_name.function_name;
        const PairedMedians medians = Medians(name);
        std::fprintf(stderr, "  %-52s %10s  baseline %10s\n", name.c_str(),
                     TimeText(medians.time).c_str(), TimeText(medians.baseline).c_str());
    }
}

MedianReporter::PairedMedians MedianReporter::Medians(const std::string& name) const {
    const auto found = pairs_.find(name);
    if (found == pairs_.end()) {
        return {};
    }
    return {Median(found->second.times), Median(found->second.baselines),
            Median(found->second.ratios)};
}

void RegisterCases(const std::vector<BenchCase>& cases) {
    for (const BenchCase& benchCase : cases) {
        Register(benchCase);
    }
}

int PrintTable(const std::vector<BenchCase>& cases, const MedianReporter& medians, std::FILE* out) {
    int missed = 0;
    std::fprintf(out, "\n%-48s %10s %10s %7s %8s  %-6s %s\n", "operation", "time", "baseline",
                 "ratio", "target", "", "baseline work");
    std::fprintf(out, "%s\n", std::string(130, '-').c_str());
    for (const BenchCase& benchCase : cases) {
        const MedianReporter::PairedMedians paired = medians.Medians(benchCase.name);
        const double time = paired.time;
        const double baseline = paired.baseline;
        if (time < 0 || baseline < 0) {
            continue;  // left out by a filter
        }
        // The median of the ratios, not the ratio of the medians: times {1, 2, 9} over baselines
        // {1, 4, 3} give {1, 0.5, 3} and so 1, not 2/3. With no ratio at all, infinity misses
        // every target.
        const double ratio = paired.ratio > 0 ? paired.ratio : INFINITY;
        std::string verdict = "";
        if (benchCase.kind != CaseKind::Info) {
            const bool met = ratio <= TargetRatio(benchCase.kind);
            verdict = met ? "ok" : "MISSED";
            missed += met ? 0 : 1;
        }
        std::string work = benchCase.work;
        if (benchCase.kind == CaseKind::Sort || benchCase.kind == CaseKind::Info) {
            char faster[48];
            // The ratio turned round: 0.04 shows as "(25x faster)".
            std::snprintf(faster, sizeof faster, " (%.0fx faster)", 1.0 / ratio);
            work += faster;
        }
        std::fprintf(out, "%-48s %10s %10s %7.3f %8s  %-6s %s\n", benchCase.name.c_str(),
                     TimeText(time).c_str(), TimeText(baseline).c_str(), ratio,
                     TargetText(benchCase.kind).c_str(), verdict.c_str(), work.c_str());
    }
    std::fprintf(out,
                 "\ntime, baseline: medians of the runs; ratio: the median of each run's time over "
                 "its baseline's, the two run one after the other.\n");
    return missed;
}

}  // namespace pawlodge::bench
