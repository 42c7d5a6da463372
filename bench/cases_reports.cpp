// Reports over the whole register: both Client Usage scans over the two years
// of accounts, the cat-name tally, and Mark Inactive Clients.

#include <benchmark/benchmark.h>

#include "bench/bench_cases.h"
#include "reports/inactive_clients.h"
#include "reports/name_tally.h"
#include "reports/usage_scan.h"

namespace pawlodge::bench {

void AddReportCases(CaseList& cases) {
    BenchWorld& world = cases.World();
    Program& program = *world.program;
    const DateValue periodEnd = static_cast<DateValue>(world.options.today);
    const DateValue periodStart = periodEnd - 740 * kSecondsPerDay;

    cases.AddTraced(
        "Client Usage: financial scan", CaseKind::ReadOnly, [&program, periodStart, periodEnd] {
            const UsageTable table = ScanFinancialUsage(
                program.files, program.dataDirectory, program.clientIndex, periodStart, periodEnd);
            benchmark::DoNotOptimize(table.cashTotal);
        });
    cases.AddTraced(
        "Client Usage: days scan", CaseKind::ReadOnly, [&program, periodStart, periodEnd] {
            const UsageTable table = ScanDaysUsage(program.files, program.dataDirectory,
                                                   program.clientIndex, periodStart, periodEnd);
            benchmark::DoNotOptimize(table.usageLast);
        });
    cases.AddTraced("Count Cat Names: name tally", CaseKind::ReadOnly, [&program] {
        const NameTally tally =
            TallyCatNames(program.files, program.dataDirectory, program.clientIndex);
        benchmark::DoNotOptimize(tally.Distinct());
    });

    // Each run moves the cut-off from before every visit to after every
    // visit or back, so every client's record changes and is written.
    auto everyoneInactive = std::make_shared<bool>(false);
    const DateValue afterEveryVisit = periodEnd + kSecondsPerDay;
    cases.AddTraced("Mark Inactive Clients: every record changes", CaseKind::Writing,
                    [&program, everyoneInactive, afterEveryVisit] {
                        *everyoneInactive = !*everyoneInactive;
                        const InactiveMarking marking = MarkInactiveClients(
                            program.files, program.dataDirectory, program.clientIndex,
                            *everyoneInactive ? afterEveryVisit : 0);
                        benchmark::DoNotOptimize(marking.marked);
                    });
}

}  // namespace pawlodge::bench
