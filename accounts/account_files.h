#pragma once
// A client's account file (its ten most recent accounts, slot 9 the newest,
// empty slots at the low end) and current-stay file, and the receipt counter.
//
// The operations on an AccountFile in memory come first; the ones below them
// read and write the client's files through the program, whose file system
// tells the person of every failed write.

#include <cstdint>
#include <string_view>

#include "store/account_records.h"
#include "store/client_index.h"

namespace pawlodge {

struct Program;

// --- an account file in memory ---

// Without `substitute`: slots 1..9 move down to 0..8 (the oldest, slot 0, is
// dropped) and the account goes into slot 9. With it: the account replaces
// slot 9 and nothing moves.
void PutAccount(AccountFile& file, const AccountRecord& account, bool substitute);

// True when the arrival dates, or the departure dates, of the two accounts
// lie less than four days apart (by their date values).
bool IsVerySimilar(const AccountRecord& working, const AccountRecord& stored);

// Slot 9 when it holds an account that is very similar to `working`; nullptr otherwise.
const AccountRecord* FindSimilarAccount(const AccountFile& file, const AccountRecord& working);

// Removes the account with this number: the slots below it move up by one and
// slot 0 becomes empty. The highest slot holding the number is the one taken.
// False, and nothing changes, when no slot holds the number (or it is 0, the
// number of an empty slot).
bool RemoveAccount(AccountFile& file, std::int32_t number);

// Orders the ten slots by ascending account number, empty slots first; equal
// numbers keep their order. True when any slot moved.
bool SortAccountsByNumber(AccountFile& file);

// --- receipt numbers (the counter is lastAccountNumber of the client index) ---

// The number proposed for the next account.
std::int32_t ProposedAccountNumber(const ClientIndex& index);
// One more account issued; the caller then writes "FIDEX.CTL".
void AdvanceReceiptCounter(ClientIndex& index);

// --- the client's files ---

// Reads the client's account file into `program.accountFile`; all slots empty
// when it cannot be read. False when the file exists but could not be read.
bool LoadAccounts(Program& program, std::string_view stem);

// Stores the working account `program.account` for the current client
// (`program.currentStem`): the account file is read afresh, the account's
// `savedAt` becomes now, the account is put into the file (see PutAccount)
// and the file is written whole. True when it was written.
// An account file that exists but cannot be read is not overwritten (its
// accounts would be lost): the person is told and nothing is stored.
bool StoreAccount(Program& program, bool substitute);

// Deletes the account with this number from the client's account file (see
// RemoveAccount) and writes the file back. False, and nothing is written,
// when the file holds no such account.
bool DeleteAccount(Program& program, std::string_view stem, std::int32_t number);

// At shutdown, after the index is saved: for every client of "FIDEX.CTL" (read
// afresh), the account file put in account-number order. Files that do not
// open are passed over; files already in order are left as they are.
void TidyAccountFiles(Program& program);

// Clears `program.currentStay` and reads the client's current-stay file into it.
void LoadCurrentStay(Program& program, std::string_view stem);
// Writes `program.currentStay` whole to the client's current-stay file.
bool SaveCurrentStay(Program& program, std::string_view stem);

}  // namespace pawlodge
