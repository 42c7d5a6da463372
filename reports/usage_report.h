#pragma once
// The printed usage report: "Customer Expenditure" (by cash) or "Customer
// Stays (in days)", one print job per page of 56 rows.

#include "app/state/program.h"
#include "printing/print_page.h"
#include "reports/usage_clients.h"

namespace pawlodge {

inline constexpr int kUsageRowsPerPage = 56;

// Pages of the report: one per 56 rows (at least one, for the headings and
// the total); one when only the totals are asked for.
int UsageReportPageCount(const UsageTable& table, const UsageOptions& options);

// "Client Usage by Cash - Page %d" or "Client Usage by Days - Page %d".
std::string UsageReportJobTitle(const UsageOptions& options, int page);

// Page `page` (1..) on an emptied page buffer. `number` is the number of the
// last client printed on the pages before; rows whose sum is 0 are left out
// and take no number.
void ComposeUsageReportPage(PrintPage& page, const UsageTable& table, const UsageOptions& options,
                            UsageClients& clients, int pageNumber, int& number);

// Every page as a job of its own, the print dialog offered for page 1 only;
// the outcome of each job is ignored.
void PrintUsageReport(Program& program, UsageClients& clients);

}  // namespace pawlodge
