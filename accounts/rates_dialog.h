#pragma once
// Setup > "Set &Rates" (942): the "Setup Daily Board Rates" dialog, which
// keeps the present and previous rates, the currency and per day or per night
// in "NRATES.RTS".

namespace pawlodge {

struct Program;

// Runs the dialog; gives the id it closed with (OK: the rates were saved).
int RunRatesDialog(Program& program);

}  // namespace pawlodge
