/*
 * Lays out the usage table as printed pages and sends them off one at a time. PrintUsageReport
 * works out the page count, then composes each page in the program's one page buffer and prints it
 * before the next page overwrites it. The running client number is passed by reference from page
 * to page, so the pages have to be composed in ascending order. The options choose between the
 * cash and the days wording, and a cash report cut down to its totals ends after the total line.
 */
#include "reports/usage_report.h"

#include <algorithm>

#include "printing/print_job.h"
#include "reports/report_text.h"

namespace pawlodge {

namespace {

constexpr const char* kHeadingGap = "0b, 20, 150, 2, n, 000, C";
constexpr const char* kTitleCode = "2b, 20, 0, 2, n, 000, C";
constexpr const char* kCashPeriodCode = "2, 20, 150, 2, n, 000, C";
constexpr const char* kDaysPeriodCode = "3, 20, 150, 2, n, 000, C";
constexpr const char* kRowWithCatsCode = "5, 2, 0, 3, n, 000, A";
constexpr const char* kRowCode = "5, 5, 0, 3, n, 000, A";
constexpr const char* kTotalsOnlyCode = "3, 2, 0, 3, n, 000, A";

bool Cash(const UsageOptions& options) {
    return options.usageOrder == 1;
}

// The totals-only option counts for the cash order alone; a days report ignores it and still
// prints its rows.
bool TotalsOnly(const UsageOptions& options) {
    return Cash(options) && options.showOnlyTotals;
}

// In either order a page starts with five lines: a gap, the title, the period, the page number and
// another gap.
void AddHeadings(PrintPage& page, const UsageOptions& options, int pageNumber) {
    const char* from = options.periodStartText.c_str();
    const char* to = options.periodEndText.c_str();
    AppendPrintLine(page, kHeadingGap, " ");
    if (Cash(options)) {
        AppendPrintLine(page, kTitleCode, "Customer Expenditure");
        AppendPrintLine(page, kCashPeriodCode, FormatText("Between %s and %s", from, to));
        AppendPrintLine(page, kCashPeriodCode,
                        FormatText("                                        Page %d", pageNumber));
    } else {
        AppendPrintLine(page, kTitleCode, "Customer Stays (in days)");
        AppendPrintLine(page, kDaysPeriodCode, FormatText("Between %s and %s", from, to));
        AppendPrintLine(page, kDaysPeriodCode,
                        FormatText("                                       Page %d", pageNumber));
    }
    AppendPrintLine(page, kHeadingGap, " ");
}

// Writes one client line in one of four wordings, chosen by the order and by whether cat names are
// wanted. `amount` is money in the cash order and nights in the days order.
void AddRow(PrintPage& page, const UsageOptions& options, int number, float amount,
            const UsageClient& client) {
    const char* first = client.firstName.c_str();
    const char* surname = client.surname.c_str();
    const char* address = client.addressText.c_str();
    const char* cats = client.catNames.c_str();
    if (Cash(options)) {
        const double money = amount;
        if (options.includeCatNames) {
            AppendPrintLine(page, kRowWithCatsCode,
                            FormatText("%d.    \xA3 %.02f   %s %s      %s {%s}", number, money,
                                       first, surname, address, cats));
        } else {
            AppendPrintLine(page, kRowCode,
                            FormatText("%d.    \xA3 %.02f   %s %s      %s", number, money, first,
                                       surname, address));
        }
        return;
    }
    // The table holds nights, and one is added to show days: a sum of 5 nights prints as 6 Days.
    const int days = static_cast<int>(amount) + 1;
    if (options.includeCatNames) {
        AppendPrintLine(page, kRowWithCatsCode,
                        FormatText("%d.     %d Days   %s %s      %s {%s}", number, days, first,
                                   surname, address, cats));
    } else {
        AppendPrintLine(page, kRowCode,
                        FormatText("%d.    %d  Days       %s %s      %s", number, days, first,
                                   surname, address));
    }
}

}  // namespace

int UsageReportPageCount(const UsageTable& table, const UsageOptions& options) {
    if (TotalsOnly(options)) {
        return 1;
    }
    // usageLast is the index of the last used row, -1 for an empty table, so one more is the row
    // count.
    const int rows = std::clamp(table.usageLast + 1, 0, UsageTable::kRows);
    // Rounds up: 56 rows give (56 + 55) / 56 = 1 page and 57 rows give 2, while an empty table
    // still gets 1.
    return std::max(1, (rows + kUsageRowsPerPage - 1) / kUsageRowsPerPage);
}

std::string UsageReportJobTitle(const UsageOptions& options, int page) {
    return FormatText(
        Cash(options) ? "Client Usage by Cash - Page %d" : "Client Usage by Days - Page %d", page);
}

void ComposeUsageReportPage(PrintPage& page, const UsageTable& table, const UsageOptions& options,
                            UsageClients& clients, int pageNumber, int& number) {
    ResetPrintPage(page);
    AddHeadings(page, options, pageNumber);
    if (Cash(options)) {
        const char* code = options.showOnlyTotals ? kTotalsOnlyCode : kRowWithCatsCode;
        AppendPrintLine(page, code,
                        FormatText("Total Cash for the period = \xA3%01.02f",
                                   static_cast<double>(table.cashTotal)));
        AppendPrintLine(page, kRowWithCatsCode, " ");
        // Leaves before any client is looked up, so a totals-only report reads no client records
        // through `clients`.
        if (options.showOnlyTotals) {
            return;
        }
    }
    // Page 1 starts at row 0 and page 2 at row 56. With usageLast at 59, page 2 ends at row 59
    // instead of 111; with usageLast at -1 the loop below does not run.
    const int first = (pageNumber - 1) * kUsageRowsPerPage;
    const int last =
        std::min({first + kUsageRowsPerPage - 1, table.usageLast, UsageTable::kRows - 1});
    for (int r = first; r <= last; ++r) {
        const auto i = static_cast<std::size_t>(r);
        const float amount = table.usageAmount[i];
        // A days table can hold clients with 0 nights. They are dropped here, before their record
        // is looked up, but they still use up one of the 56 rows of their page, so a page can show
        // fewer lines.
        if (amount == 0.0f) {
            continue;
        }
        ++number;
        AddRow(page, options, number, amount, clients.At(table.usagePosition[i]));
    }
}

void PrintUsageReport(Program& program, UsageClients& clients) {
    const int pages = UsageReportPageCount(program.usageTable, program.usageOptions);
    // Kept outside the loop so that the numbering runs on from one page to the next.
    int number = 0;
    for (int p = 1; p <= pages; ++p) {
        ComposeUsageReportPage(program.printing.page, program.usageTable, program.usageOptions,
                               clients, p, number);
        PrintPageJob(program.printing, program.printer(),
                     UsageReportJobTitle(program.usageOptions, p), p == 1);
    }
}

}  // namespace pawlodge
