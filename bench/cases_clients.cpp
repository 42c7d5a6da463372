// The client register walks: a cat-name search of PickClient, the Global
// Search with every field ticked, and the lines of the List of all Clients.

#include <benchmark/benchmark.h>

#include <string>

#include "bench/bench_cases.h"
#include "bench/data_set_names.h"
#include "clients/client_details.h"
#include "clients/global_search.h"
#include "clients/pick_client.h"
#include "store/client_record.h"

namespace pawlodge::bench {

namespace {

// A cat name of the data set that a few cats' names contain (the search
// stops at twelve matches, and then would not read the whole register).
std::string CatNameToSearch(BenchWorld& world) {
    // Counts, for one listed cat name after another, the cats whose names contain it, and returns
    // the first name with four to twelve. The whole register is loaded into memory once, since
    // each name tried is checked against every cat.
    const ClientIndex& index = world.dataSet.index;
    std::vector<ClientRecord> records;
    for (int p = 1; p <= index.count; ++p) {
        records.push_back(LoadClientRecord(world.disk, world.dataDirectory,
                                           index.entries[static_cast<std::size_t>(p)].stem)
                              .record);
    }
    for (std::string_view name : data_set::CatNames()) {
        int matches = 0;
        for (const ClientRecord& record : records) {
            for (const std::string& cat : record.catName) {
                // Part of a name is enough: "Tom" also matches a cat called "Tommy". Two matching
                // cats of one client count as two.
                matches += cat.find(name) != std::string::npos ? 1 : 0;
            }
        }
        if (matches >= 4 && matches <= 12) {
            return std::string(name);
        }
    }
    // Reached when no listed name has between four and twelve matches.
    return "Zebedeezz";
}

}  // namespace

void AddClientCases(CaseList& cases) {
    BenchWorld& world = cases.World();
    Program& program = *world.program;

    // Runs once, while the case is being added, and reads through world.disk rather than the
    // recording world.files, so these loads stay out of the recorded trace.
    const std::string catName = CatNameToSearch(world);
    cases.AddTraced("PickClient: cat-name search \"" + catName + "\"", CaseKind::ReadOnly,
                    [&world, &program, catName] {
                        // The answers are queued before PickClient runs, in the order its dialogs
                        // are expected: first the name with the cat tick, then the list of
                        // matches. The name is captured by value because the local catName can be
                        // gone when the case runs.
                        world.desk.Expect(kClientIndexDialogId, [catName](DialogHand& hand) {
                            hand.Type(kClientNameBoxId, catName);
                            hand.Tick(kSearchCatId);
                            hand.Press(kIdOk);
                        });
                        world.desk.Expect(kMatchingClientsDialogId,
                                          [](DialogHand& hand) { hand.Press(kIdOk); });
                        benchmark::DoNotOptimize(PickClient(program, kTaskCodeEditClient));
                    });

    cases.AddTraced("Global Search: every field, \"ginger\"", CaseKind::ReadOnly,
                    [&world, &program] {
                        world.desk.Expect(kGlobalSearchDialog, [](DialogHand& hand) {
                            hand.Type(kGlobalSearchText, "ginger");
                            hand.Tick(kGlobalSearchTickAll);
                            hand.Press(kGlobalSearchStart);
                        });
                        world.desk.Expect(kGlobalSearchResultsDialog,
                                          [](DialogHand& hand) { hand.Press(kIdOk); });
                        RunGlobalSearch(program);
                    });

    // The list is built in full before its size is taken; the size only gives the benchmark a
    // result to keep.
    cases.AddTraced("List of all Clients: lines", CaseKind::ReadOnly,
                    [&program] { benchmark::DoNotOptimize(AllClientsLines(program).size()); });
}

}  // namespace pawlodge::bench
