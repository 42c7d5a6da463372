#pragma once
// Writes the demonstration cattery into a data folder with the store's own
// codecs, every file as the program itself would have left it: the indexes,
// the rates, the establishment's records and exchange rate, and per client
// the record, accounts, current stay, note book, auto memo and departed cats.

#include <string>
#include <string_view>
#include <vector>

#include "store/dates.h"
#include "ui/collator.h"
#include "ui/file_system.h"

namespace pawlodge::demo {

struct DemoDataSet {
    bool ok = true;
    std::string error;  // the first write that failed: path and reason
    std::vector<std::string> files;
    int clients = 0;
    int pastClients = 0;
    int accounts = 0;
    int lastAccountNumber = 0;
};

// `dataDirectory` ends with the separator and exists. `today` is the
// DateValue of the day the data set is "as on"; every date is counted back
// (or on) from it.
DemoDataSet WriteDemoDataSet(FileSystem& files, std::string_view dataDirectory,
                             const Collator& collator, DateValue today);

// The DateValue of the local calendar day of `time`.
DateValue DayOf(std::int64_t time);

}  // namespace pawlodge::demo
