#pragma once
// Menu commands, dialog templates and control ids of the reports.

namespace pawlodge {

// Menu commands.
inline constexpr int kCommandClientUsage = 11874;          // Special Operations, "&Client Usage"
inline constexpr int kCommandCountCatNames = 11877;        // Special Operations, "Count Cat &Names"
inline constexpr int kCommandListUniqueNames = 11881;      // Special Operations
inline constexpr int kCommandMarkInactiveClients = 11884;  // Special Operations
inline constexpr int kCommandFileClientAddresses = 11863;  // Good-Housekeeping
inline constexpr int kCommandFileClientEmails = 11883;     // Good-Housekeeping
inline constexpr int kCommandPrintCurrentRates = 11879;    // Print Jobs

// "Client Usage": the period and the order.
namespace usage_period {
inline constexpr int kId = 70;
inline constexpr int kByCash = 101;
inline constexpr int kByDays = 102;
inline constexpr int kStartDate = 106;
inline constexpr int kEndDate = 107;
inline constexpr int kIncludeCatNames = 108;
inline constexpr int kOnlyTotals = 109;
inline constexpr int kDateLimit = 23;
}  // namespace usage_period

// The result window of Client Usage.
namespace usage_result {
inline constexpr int kId = 71;
inline constexpr int kList = 101;
inline constexpr int kPrint = 1;
}  // namespace usage_result

// "Most Popular Names".
namespace popular_names {
inline constexpr int kId = 76;
inline constexpr int kList = 101;
inline constexpr int kPrint = 1;
inline constexpr int kFileTheList = 102;
}  // namespace popular_names

// "Address Format".
namespace address_format {
inline constexpr int kId = 81;
inline constexpr int kNameFirst = 102;
inline constexpr int kCatsFirst = 103;
}  // namespace address_format

// "Inactive Clients".
namespace inactive_clients {
inline constexpr int kId = 82;
inline constexpr int kDate = 101;
inline constexpr int kResult = 103;
inline constexpr int kDateLimit = 23;
}  // namespace inactive_clients

}  // namespace pawlodge
