#pragma once
// A full data set of made-up clients, written into a folder with the store's
// own codecs: the largest register the program takes (599 clients, six cats
// each, ten accounts each over two years), note books, auto memos, departed
// cats, older cat notes, past clients, rates and the establishment's records.
// The same options give the same bytes every time, so benchmarks, tests and
// demonstrations all see one data set.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "store/client_index.h"
#include "ui/collator.h"
#include "ui/file_system.h"

namespace pawlodge {

struct DataSetOptions {
    int clients = ClientIndex::kCapacity;  // active clients, 0..599
    int catsPerClient = 6;                 // 0..6
    int accountsPerClient = 10;            // 0..10, spread over the two years before `today`
    int pastClients = 40;                  // past clients, whose files stay in the folder
    // The day the data set is "as on": the newest account is a few days older.
    std::int64_t today = 1781524800;  // 15/06/26 12:00 UTC
    std::uint32_t seed = 20260615;
    // One client in `every` has the file (0: none).
    int noteBookEvery = 2;
    int autoMemoEvery = 6;
    int departedCatsEvery = 4;
    int olderCatNotesEvery = 20;
    // One client in `every` has two accounts whose numbers were typed out of
    // order, so the shutdown tidy has files to put in order (0: none).
    int unorderedAccountsEvery = 25;
};

struct GeneratedDataSet {
    // "FIDEX.CTL" as written: sorted by surname with the given collator.
    ClientIndex index;
    // The same entries in the order the clients were registered.
    ClientIndex registrationOrder;
    // The names of every file written, in the order written.
    std::vector<std::string> fileNames;
    std::uint64_t totalBytes = 0;
    int catNames = 0;          // cats of the active clients
    int distinctCatNames = 0;  // different names among them
    bool ok = true;            // every write succeeded
    std::string error;         // the first failed write
};

// Writes the data set into `dataDirectory` (a folder text ending with the
// separator; the folder must exist). Files already there of the same names
// are replaced; others are left alone.
GeneratedDataSet GenerateDataSet(FileSystem& files, std::string_view dataDirectory,
                                 const Collator& collator, const DataSetOptions& options = {});

}  // namespace pawlodge
