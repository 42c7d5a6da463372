#pragma once
// The benchmark cases: each operation over the whole register is timed next
// to its baseline, the least its file work can cost, and held to a target
// ratio between the two.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "bench/bench_world.h"
#include "bench/raw_baseline.h"

namespace pawlodge::bench {

enum class CaseKind {
    ReadOnly,  // at most 2x the raw reads of its files
    Writing,   // at most 1.5x its raw reads and the same number of atomic writes
    Sort,      // at most 1/20 of the time of the bubble sort
    Info,      // shown, held to no target
};

double TargetRatio(CaseKind kind);

struct BenchCase {
    std::string name;
    CaseKind kind = CaseKind::ReadOnly;
    std::string work;  // what the baseline does, e.g. "599 reads, 24 writes"
    std::function<void()> operation;
    std::function<void()> baseline;
    // Untimed steps before each timed run (to put the data back as it was).
    std::function<void()> prepareOperation;
    std::function<void()> prepareBaseline;
    bool slow = false;  // a second or more a run: fewer runs
};

class CaseList {
  public:
    explicit CaseList(BenchWorld& world) : world_(world) {}

    void Add(BenchCase benchCase) { cases_.push_back(std::move(benchCase)); }

    // A case whose baseline is the file work of one recorded run of the
    // operation, done raw. `prepare` runs before each timed run of either.
    // A run that leaves the desk with faults is not added; the faults are
    // kept as errors.
    void AddTraced(std::string name, CaseKind kind, std::function<void()> operation,
                   std::function<void()> prepare = {}, bool slow = false);
    // The same with more raw file work added to the baseline (work the
    // operation does outside the program's file system, such as the
    // settings file).
    void AddTraced(std::string name, CaseKind kind, std::function<void()> operation,
                   const FileTrace& extra, std::function<void()> prepare, bool slow);

    void Fail(std::string error) { errors_.push_back(std::move(error)); }

    const std::vector<BenchCase>& Cases() const { return cases_; }
    const std::vector<std::string>& Errors() const { return errors_; }
    BenchWorld& World() { return world_; }

  private:
    BenchWorld& world_;
    std::vector<BenchCase> cases_;
    std::vector<std::string> errors_;
    int scratchFolders_ = 0;
};

// The cases of each area.
void AddStartUpCases(CaseList& cases);
void AddClientCases(CaseList& cases);
void AddListCases(CaseList& cases);
void AddReportCases(CaseList& cases);
void AddAccountCases(CaseList& cases);
void AddBackupCases(CaseList& cases);
void AddSortCases(CaseList& cases);

}  // namespace pawlodge::bench
