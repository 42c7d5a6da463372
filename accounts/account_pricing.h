#pragma once
// The account calculation as the account dialog runs it on the program's
// state: the working account, the current client and its stay.

#include "accounts/account_calculation.h"

namespace pawlodge {

struct Program;

// The inputs taken from the program: the current client's cat names, the
// current stay's dates and the run's standard-extra state. The dialog fills
// in the ticks, descriptions, amounts and the receipt number text.
AccountInputs AccountInputsFromProgram(const Program& program);

// Prices the stay into `program.account` with the program's rates and
// exchange rate. When no cat is ticked it shows "No Cats have been entered!"
// ("Names no Ticked") and gives false. Otherwise the current client's
// visitIn and visitOut take the stay's dates and, with `commit`, lastIn and
// lastOut too, and the client record is written; gives true.
bool PriceStay(Program& program, const AccountInputs& inputs, bool commit);

}  // namespace pawlodge
