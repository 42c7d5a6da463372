#pragma once
// Runs the cases through Google Benchmark, each operation next to its
// baseline, and prints one table: operation, time, baseline, ratio, target.

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/bench_cases.h"

namespace pawlodge::bench {

// Keeps the median of each benchmark's repetitions and tells on stderr how
// far the run has gone.
class MedianReporter : public benchmark::BenchmarkReporter {
  public:
    bool ReportContext(const Context& context) override;
    void ReportRuns(const std::vector<Run>& runs) override;

    // Seconds; negative when the benchmark did not run.
    double Median(const std::string& name) const;

  private:
    std::map<std::string, double> medians_;
};

// The benchmark names of a case's two halves.
std::string OperationName(const BenchCase& benchCase);
std::string BaselineName(const BenchCase& benchCase);

// Registers both halves of every case with Google Benchmark.
void RegisterCases(const std::vector<BenchCase>& cases);

// The table of every case that ran; the number of targets missed.
int PrintTable(const std::vector<BenchCase>& cases, const MedianReporter& medians, std::FILE* out);

}  // namespace pawlodge::bench
