#pragma once
// The scans of Client Usage: every active client's stored accounts added up
// per client over a period, the clients in descending order of their sums.

#include <string_view>

#include "app/state/program.h"
#include "store/client_index.h"
#include "store/dates.h"
#include "ui/file_system.h"

namespace pawlodge {

// The financial summary: the final balances of the accounts saved strictly
// between the two dates (the dates stand for noon of their days), summed per
// client and into `cashTotal`. A client takes a row when its sum is above 0.
// Clients with an empty surname in the index, or whose account file does not
// open, are passed over. One read of each account file and nothing else;
// only the fields it needs are taken from the bytes.
UsageTable ScanFinancialUsage(const FileSystem& files, std::string_view dataDirectory,
                              const ClientIndex& index, DateValue periodStart, DateValue periodEnd);

// The days-use summary: the nights of the accounts saved between the two
// dates inclusive (departure minus arrival, whole days), summed per client.
// Every client with at least one such account takes a row, even with 0
// nights. `cashTotal` is the money of those same accounts.
UsageTable ScanDaysUsage(const FileSystem& files, std::string_view dataDirectory,
                         const ClientIndex& index, DateValue periodStart, DateValue periodEnd);

// Rows 0..usageLast in descending order of their sums; equal sums keep their
// order (which is the index's, alphabetical by surname).
void SortUsageTable(UsageTable& table);

// The nights of a stay: whole days from its arrival to its departure.
int StayNights(std::string_view arrivalDate, std::string_view departureDate);

}  // namespace pawlodge
