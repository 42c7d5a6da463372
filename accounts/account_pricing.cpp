/*
 * Connects the account calculation to the program's state: it gathers the inputs, prices into the
 * working account and carries the stay's dates over to the client record.
 */
#include "accounts/account_pricing.h"

#include "app/state/program.h"

namespace pawlodge {

AccountInputs AccountInputsFromProgram(const Program& program) {
    AccountInputs inputs;
    for (int i = 0; i < AccountRecord::kCats; ++i) {
        // Positions matter: name i belongs with the tick the dialog sets at i.
        inputs.catNames[i] = program.clientRecord.catName[i];
    }
    inputs.arrivalDate = program.currentStay.arrivalDate;
    inputs.departureDate = program.currentStay.departureDate;
    inputs.standardExtraCharged = program.standardExtraCharged;
    inputs.currentStandardExtraAmount = program.currentStandardExtraAmount;
    return inputs;
}

bool PriceStay(Program& program, const AccountInputs& inputs, bool commit) {
    const AccountCalculation result =
        CalculateAccount(inputs, program.rates, program.euroRate, program.account);
    if (!result.priced()) {
        program.Message(kNoCatsText, kNoCatsCaption, MessageButtons::Ok, MessageIcon::Exclamation);
        return false;
    }
    ClientRecord& client = program.clientRecord;
    // Set in memory on every successful pricing, trial runs included; this function writes them to
    // the client's file only with commit.
    client.visitIn = result.visitIn;
    client.visitOut = result.visitOut;
    if (commit) {
        client.lastIn = client.visitIn;
        client.lastOut = client.visitOut;
        SaveClientRecord(program.files, program.dataDirectory, program.currentStem, client);
    }
    return true;
}

}  // namespace pawlodge
