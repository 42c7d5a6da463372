#pragma once
// Special Operations, "Mark Inactive Clients": every active client whose last
// visit lies before a chosen date is flagged inactive, every other one active.

#include <string_view>

#include "app/state/program.h"
#include "reports/register_walk.h"

namespace pawlodge {

struct InactiveMarking {
    int examined = 0;  // clients whose record was read
    int marked = 0;    // of them, those flagged inactive
};

// Sets each client's `inactive` flag from the date value of its `lastIn`
// (an empty one is noon of 31/12/99) against `cutoff` and writes the record
// back whole. A record file that is missing or does not read is passed over
// and not counted (nothing is created or overwritten). A record file that
// already holds the flag is not written again. One read of each record file.
InactiveMarking MarkInactiveClients(FileSystem& files, std::string_view dataDirectory,
                                    const ClientIndex& index, DateValue cutoff,
                                    WalkedClient* last = nullptr);

// "%d Clients examined\n%d Client Marked as Inactive".
std::string InactiveMarkingText(const InactiveMarking& marking);

// The "Inactive Clients" dialog; closing it writes the rates file.
void RunMarkInactiveClients(Program& program);

}  // namespace pawlodge
