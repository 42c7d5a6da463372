#pragma once
// The records that price and print accounts: loaded at start with their
// warnings, and the account files put in order at exit.

namespace pawlodge {

struct Program;

// Runs right after the data set is open: rates, establishment, euro rate,
// derived colour and standard-extra values, the warnings and the backup alert.
void RunStartUpRecords(Program& program);

// At exit, after the index is sorted and saved: every active client's
// account file in account-number order.
void RunExitTidy(Program& program);

}  // namespace pawlodge
