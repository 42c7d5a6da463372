#pragma once
// "&View Past Accounts": the stored accounts of one client ("This Client's
// Accounts"), the summary of one of them ("Account Summary"), and from there
// its reprint as "Past Account" or its deletion.

#include <cstdint>
#include <string>
#include <vector>

#include "store/account_records.h"

namespace pawlodge {

struct Program;

inline constexpr std::string_view kClientAccountsTitle = "Client's Most Recent Accounts (Max 10)";
inline constexpr std::string_view kNoAccountFileLine = "There are no accounts for this client";
inline constexpr std::string_view kNoAccountsLine = "There are no accounts for this Client";

// What the person chose in the summary.
enum class PastAccountAction { None, Delete, Print, Back };

// The list of "This Client's Accounts" for a readable account file: a line
// per stored account (number, dates, when it was filed in local time), a
// blank line, and the total of their balances ("Total \xA3 %.02f,"), or the
// line saying there are none when no slot holds an account.
std::vector<std::string> ClientAccountsLines(const AccountFile& file);

// The account number a line of that list names: the number after its first
// "Rec No. " (the value of the whole line when it has none, normally 0).
std::int32_t ListedAccountNumber(const std::string& line);

// The lines of "Account Summary" for `account` of the current client.
std::vector<std::string> AccountSummaryLines(const Program& program, const AccountRecord& account);

// "Account Summary" on program.account; the action the person chose.
PastAccountAction RunAccountSummary(Program& program);

// The command.
void ViewPastAccounts(Program& program);

}  // namespace pawlodge
