// The sort of the client index: SortClientIndex against the bubble sort with
// the same comparison, on the 599 entries in the order they were registered,
// and on the index as saved (in order already, as at every start and exit).

#include <benchmark/benchmark.h>

#include <memory>

#include "bench/bench_cases.h"
#include "bench/index_bubble_sort.h"
#include "store/client_index.h"

namespace pawlodge::bench {

namespace {

void AddSortCase(CaseList& cases, const std::string& name, CaseKind kind,
                 const ClientIndex& unsorted) {
    const Collator& collator = *cases.World().collator;
    ClientIndex stable = unsorted;
    ClientIndex bubble = unsorted;
    SortClientIndex(stable, collator);
    BubbleSortClientIndex(bubble, collator);
    if (!(stable == bubble)) {
        cases.Fail(name + ": the two sorts give different orders");
        return;
    }
    auto working = std::make_shared<ClientIndex>();
    auto refill = [working, unsorted] { *working = unsorted; };
    BenchCase sortCase;
    sortCase.name = name;
    sortCase.kind = kind;
    sortCase.work = "bubble sort, same comparison";
    sortCase.operation = [working, &collator] {
        SortClientIndex(*working, collator);
        benchmark::DoNotOptimize(working->entries[1].surname.data());
    };
    sortCase.baseline = [working, &collator] {
        BubbleSortClientIndex(*working, collator);
        benchmark::DoNotOptimize(working->entries[1].surname.data());
    };
    sortCase.prepareOperation = refill;
    sortCase.prepareBaseline = refill;
    cases.Add(std::move(sortCase));
}

}  // namespace

void AddSortCases(CaseList& cases) {
    const GeneratedDataSet& dataSet = cases.World().dataSet;
    AddSortCase(cases, "Index sort: 599 entries as registered", CaseKind::Sort,
                dataSet.registrationOrder);
    AddSortCase(cases, "Index sort: 599 entries in order already", CaseKind::Info, dataSet.index);
}

}  // namespace pawlodge::bench
