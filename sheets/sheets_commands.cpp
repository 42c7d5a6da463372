/*
 * Ties the command numbers of the sheets to the functions that carry them out, through the shared
 * command table.
 */
#include "app/state/command_table.h"
#include "sheets/client_listing.h"
#include "sheets/client_lists.h"
#include "sheets/make_arrival_sheet.h"

namespace pawlodge {

void AddSheetCommands(CommandTable& table) {
    table.Add(kCommandMakeArrivalSheet, MakeArrivalSheet);
    table.Add(kCommandListAllClients, ListAllClients);
    table.Add(kCommandClientLists, RunClientLists);
}

}  // namespace pawlodge
