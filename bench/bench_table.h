#pragma once
// Runs the cases through Google Benchmark, each run of an operation followed
// by a run of its baseline, and prints one table: operation, time, baseline,
// ratio, target.

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/bench_cases.h"

namespace pawlodge::bench {

// The counter of a run that holds its baseline's time (seconds an iteration).
inline constexpr const char* kBaselineCounter = "baseline";

// Keeps every repetition of each case (its time and its baseline's) and
// tells on stderr how far the run has gone.
class MedianReporter : public benchmark::BenchmarkReporter {
  public:
    struct PairedMedians {
        double time = -1.0;      // seconds; negative when the case did not run
        double baseline = -1.0;  // seconds
        double ratio = -1.0;     // the median of each repetition's time / baseline
    };

    bool ReportContext(const Context& context) override;
    void ReportRuns(const std::vector<Run>& runs) override;

    PairedMedians Medians(const std::string& name) const;

  private:
    struct Pairs {
        std::vector<double> times;
        std::vector<double> baselines;
        std::vector<double> ratios;
    };
    std::map<std::string, Pairs> pairs_;
};

// Registers both halves of every case with Google Benchmark.
void RegisterCases(const std::vector<BenchCase>& cases);

// The table of every case that ran; the number of targets missed.
int PrintTable(const std::vector<BenchCase>& cases, const MedianReporter& medians, std::FILE* out);

}  // namespace pawlodge::bench
