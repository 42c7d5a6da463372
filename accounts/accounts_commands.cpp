/*
 * Connects the setup commands for accounts to their dialogs in the command table. The small
 * lambdas drop the closing id, which a menu command has no use for.
 */
#include "accounts/account_dialog_ids.h"
#include "accounts/account_settings_dialogs.h"
#include "accounts/colour_options_dialog.h"
#include "accounts/establishment_dialog.h"
#include "accounts/rates_dialog.h"
#include "app/state/command_table.h"

namespace pawlodge {

void AddAccountCommands(CommandTable& table) {
    table.Add(kCommandSetRates, [](Program& p) { RunRatesDialog(p); });
    table.Add(kCommandCatteryDetails, [](Program& p) { RunEstablishmentDialog(p); });
    table.Add(kCommandEuroExchangeRate, [](Program& p) { RunEuroRateDialog(p); });
    table.Add(kCommandSetAccountNumber, [](Program& p) { RunReceiptNumberDialog(p); });
    table.Add(kCommandSetStandardExtra, [](Program& p) { RunStandardExtraDialog(p); });
    table.Add(kCommandSetAccountNote, [](Program& p) { RunAccountNoteDialog(p); });
    table.Add(kCommandSetPrintingOptions, [](Program& p) { RunColourOptionsDialog(p); });
    // The issue commands join the same table here, so a caller of AddAccountCommands need not add
    // them separately.
    AddIssueCommands(table);
}

}  // namespace pawlodge
