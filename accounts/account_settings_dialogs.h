#pragma once
// The small Setup dialogs of the account settings, each storing its value in
// its own file: the exchange rate ("EURORATE.XCH"), the first receipt number
// ("FIDEX.CTL"), the standard extra and the account note ("NRATES.RTS").
// Each gives the id it closed with; Cancel stores nothing.

namespace pawlodge {

struct Program;
struct RateTable;

// "&Euro Exchange Rate" (11846): "Pound/Euro Exchange Rate".
int RunEuroRateDialog(Program& program);

// "&Set Account Number" (943): "Initial Receipt Number".
int RunReceiptNumberDialog(Program& program);

// "Set Standard E&xtra" (11880): "Set Standard Extra".
int RunStandardExtraDialog(Program& program);

// "SetAccount Note" (11882): "Account Note".
int RunAccountNoteDialog(Program& program);

// Whether a standard extra is set up: a name, or an amount above 0.
bool StandardExtraDefined(const RateTable& rates);

}  // namespace pawlodge
