/*
 * Connects the report menu commands to the functions that run them, with one small lambda per
 * command id that passes the program on.
 */
#include "app/state/command_table.h"
#include "reports/client_exports.h"
#include "reports/client_usage.h"
#include "reports/inactive_clients.h"
#include "reports/name_statistics.h"
#include "reports/rate_card.h"
#include "reports/report_ids.h"

namespace pawlodge {

void AddReportCommands(CommandTable& table) {
    table.Add(kCommandClientUsage, [](Program& p) { RunClientUsage(p); });
    // This command and the next share RunNameStatistics; only the flag tells it which of the two
    // was chosen.
    table.Add(kCommandCountCatNames, [](Program& p) { RunNameStatistics(p, false); });
    table.Add(kCommandListUniqueNames, [](Program& p) { RunNameStatistics(p, true); });
    table.Add(kCommandMarkInactiveClients, [](Program& p) { RunMarkInactiveClients(p); });
    table.Add(kCommandFileClientAddresses, [](Program& p) { RunFileClientAddresses(p); });
    table.Add(kCommandFileClientEmails, [](Program& p) { RunFileClientEmails(p); });
    table.Add(kCommandPrintCurrentRates, [](Program& p) { PrintCurrentRates(p); });
}

}  // namespace pawlodge
