/*
 * Adds up the stored accounts of each client over a period and ranks the clients by the result.
 * Both public scans run the same Scan with a different order: it goes through the client index,
 * reads the account files, has SumClient add up the slots and gives a row to the clients that
 * qualify. The order decides whether accounts saved exactly at the period's ends count, whether
 * money or nights are summed, and who gets a row. Sorting comes last, once the rows are complete.
 */
#include "reports/usage_scan.h"

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "reports/record_fields.h"
#include "store/account_records.h"
#include "store/record_file.h"

namespace pawlodge {

namespace {

enum class UsageOrder { Cash, Days };

// What one client adds to the table.
struct ClientSum {
    float amount = 0.0f;
    bool counted = false;  // at least one account lies in the period
};

// Besides returning the client's own sum, this adds the balances to `cashTotal` in both orders;
// the caller passes the same total for one client after another.
ClientSum SumClient(std::string_view accountFile, UsageOrder order, DateValue periodStart,
                    DateValue periodEnd, float& cashTotal) {
    ClientSum sum;
    for (int slot = 0; slot < AccountFile::kSlots; ++slot) {
        const record_fields::AccountFields account = record_fields::AccountSlot(accountFile, slot);
        const std::int32_t saved = account.savedAt;
        // For a period from 100 to 200, an account saved at 100 is out for Cash and in for Days. A
        // cleared slot reads as 0 and so stays out when the period starts above 0.
        const bool inPeriod = order == UsageOrder::Cash
                                  ? saved > periodStart && saved < periodEnd
                                  : saved >= periodStart && saved <= periodEnd;
        if (!inPeriod) {
            continue;
        }
        sum.counted = true;
        cashTotal += account.finalBalance;
        if (order == UsageOrder::Cash) {
            sum.amount += account.finalBalance;
        } else {
            sum.amount +=
                static_cast<float>(StayNights(account.arrivalDate, account.departureDate));
        }
    }
    return sum;
}

UsageTable Scan(const FileSystem& files, std::string_view dataDirectory, const ClientIndex& index,
                UsageOrder order, DateValue periodStart, DateValue periodEnd) {
    UsageTable table;
    int row = 0;
    const int count = UsedEntryCount(index);
    ReadResult accounts;  // its room is used again from one client to the next
    // Index positions count from 1. The second condition ends the scan when the table is full, so
    // `row` cannot run past its arrays.
    for (int p = 1; p <= count && row < UsageTable::kRows; ++p) {
        const ClientIndexEntry& entry = index.entries[static_cast<std::size_t>(p)];
        if (entry.surname.empty()) {
            continue;
        }
        ReadClientFileInto(files, dataDirectory, entry.stem, kAccountFileExtension,
                           AccountFile::kSize, accounts);
        if (!accounts.ok()) {
            continue;
        }
        const ClientSum sum =
            SumClient(accounts.bytes, order, periodStart, periodEnd, table.cashTotal);
        // By now the balances are in the cash total, even those of a client that gets no row.
        const bool takesRow = order == UsageOrder::Cash ? sum.amount > 0.0f : sum.counted;
        if (takesRow) {
            const auto r = static_cast<std::size_t>(row);
            table.usageAmount[r] = sum.amount;
            table.usagePosition[r] = p;
            ++row;
        }
    }
    // Has to be set before the sort, which takes its row count from it. Without rows it is -1, the
    // mark of an empty table.
    table.usageLast = row - 1;
    SortUsageTable(table);
    return table;
}

}  // namespace

int StayNights(std::string_view arrivalDate, std::string_view departureDate) {
    // One side is widened to 64 bits first, so the subtraction is done in 64 bits.
    const std::int64_t seconds =
        static_cast<std::int64_t>(DateValueOf(departureDate)) - DateValueOf(arrivalDate);
    // Integer division drops any part of a day; a departure before the arrival can give a negative
    // count.
    return static_cast<int>(seconds / kSecondsPerDay);
}

UsageTable ScanFinancialUsage(const FileSystem& files, std::string_view dataDirectory,
                              const ClientIndex& index, DateValue periodStart,
                              DateValue periodEnd) {
    return Scan(files, dataDirectory, index, UsageOrder::Cash, periodStart, periodEnd);
}

UsageTable ScanDaysUsage(const FileSystem& files, std::string_view dataDirectory,
                         const ClientIndex& index, DateValue periodStart, DateValue periodEnd) {
    return Scan(files, dataDirectory, index, UsageOrder::Days, periodStart, periodEnd);
}

void SortUsageTable(UsageTable& table) {
    const int rows = std::clamp(table.usageLast + 1, 0, UsageTable::kRows);
    // Amount and position are paired so that a sum keeps its client while the rows move.
    std::vector<std::pair<float, std::int32_t>> sorted;
    sorted.reserve(static_cast<std::size_t>(rows));
    for (int r = 0; r < rows; ++r) {
        const auto i = static_cast<std::size_t>(r);
        sorted.emplace_back(table.usageAmount[i], table.usagePosition[i]);
    }
    // Stable, as the adjacent swaps that never swap equal sums.
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const auto& a, const auto& b) { return a.first > b.first; });
    for (int r = 0; r < rows; ++r) {
        const auto i = static_cast<std::size_t>(r);
        table.usageAmount[i] = sorted[i].first;
        table.usagePosition[i] = sorted[i].second;
    }
}

}  // namespace pawlodge
