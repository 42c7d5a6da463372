#pragma once
// The two printed pages of an account: the "Client's Account" handed to the
// client, under the cattery's letter heading, and the "Account Copy" the
// cattery keeps. Each is composed line by line, with its layout codes, into
// the program's print page; the caller then prints it as one job.

#include <string>
#include <string_view>
#include <vector>

#include "store/account_records.h"
#include "store/client_record.h"

namespace pawlodge {

struct Program;
struct RateTable;
struct EuroRate;

inline constexpr std::string_view kClientsAccountJob = "Client's Account";
inline constexpr std::string_view kAccountCopyJob = "Account Copy";
inline constexpr std::string_view kPastAccountJob = "Past Account";

// The standard extra as a page shows it: whether it is on the account and the
// amount charged.
struct StandardExtraCharge {
    bool charged = false;
    float amount = 0.0f;
};

// At issue: the run's choice in the preparation dialog and the amount it took.
StandardExtraCharge IssuedStandardExtra(const Program& program);

// For an account read back from the client's file: the record keeps whether
// the standard extra was charged but not its amount, so the amount is what the
// balance holds beyond board, discount, extras and credit.
StandardExtraCharge StoredStandardExtra(const AccountRecord& account);

// "%s  %d  %s  %d": weekday, day of the month, month and four-digit year of a
// text date "dd/mm/yy", in local time (e.g. "Friday  18  December  2026").
std::string LongDateText(std::string_view textDate);

// The cats the account charged, in position order. They are the names the
// account stored when it was issued: the client's cat slots move up when a
// cat leaves, so a position of an older account may name another cat by now.
// Only a record that stored no names falls back to the client's cats at the
// positions it charged.
std::vector<std::string> BoardedCatNames(const ClientRecord& client, const AccountRecord& account);

// The names of the cats in this account (each followed by ", "), in position
// order: the first three on one line, the rest on a second. The last line is
// always there, so three cats give a line and an empty line.
std::vector<std::string> CatNamesLines(const ClientRecord& client, const AccountRecord& account);

// The balance line, "Final Balance due: " ("Final Balance: " on the copy)
// when anything beyond the board is on the account, else "Balance due: "
// ("Balance: "), then the amount; for sterling with euros shown, the balance
// in euros follows.
std::string BalanceLine(bool copy, const AccountRecord& account, char symbol,
                        const StandardExtraCharge& extra, const RateTable& rates,
                        const EuroRate& euroRate);

// The "Client's Account" of program.account for the current client, on a
// fresh page. The exchange rate is read again from its file first.
void ComposeClientsAccount(Program& program, const StandardExtraCharge& extra);

// The "Account Copy" of program.account for the current client, on a fresh page.
void ComposeAccountCopy(Program& program, const StandardExtraCharge& extra);

}  // namespace pawlodge
