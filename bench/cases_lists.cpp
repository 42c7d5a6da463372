// The client address books of Print Jobs, "Client Lists": every page of the
// cat list and of the people list composed, for active and inactive clients
// on A4 paper. The pages go nowhere: printing them is the printer's time.

#include <benchmark/benchmark.h>

#include "bench/bench_cases.h"
#include "printing/print_page.h"
#include "sheets/client_lists.h"

namespace pawlodge::bench {

namespace {

ClientListOptions EveryClientOnA4(bool catOrder) {
    ClientListOptions options;
    options.paperA5 = false;
    options.catOrder = catOrder;
    options.clientOrder = !catOrder;
    options.includeActive = true;
    options.includeInactive = true;
    return options;
}

void TakePage(PrintPage& page, int pageNumber) {
    benchmark::DoNotOptimize(page.lineCount);
    benchmark::DoNotOptimize(pageNumber);
}

}  // namespace

void AddListCases(CaseList& cases) {
    Program& program = *cases.World().program;
    cases.AddTraced("Client Lists: cat list pages", CaseKind::ReadOnly, [&program] {
        benchmark::DoNotOptimize(ComposeCatListPages(program, EveryClientOnA4(true), TakePage));
    });
    cases.AddTraced("Client Lists: people list pages", CaseKind::ReadOnly, [&program] {
        benchmark::DoNotOptimize(ComposePeopleListPages(program, EveryClientOnA4(false), TakePage));
    });
}

}  // namespace pawlodge::bench
