// What the start-up steps and the settings dialogs leave in the running
// program besides their files: the colour choices, the manager text size,
// the standard-extra state, and the pricing of a stay for the current client.
#include <gtest/gtest.h>

#include "accounts/account_dialog_ids.h"
#include "accounts/account_pricing.h"
#include "accounts/colour_options_dialog.h"
#include "accounts/establishment_dialog.h"
#include "accounts/startup_records.h"
#include "tests/accounts/program_fixture.h"

namespace pawlodge {
namespace {

using testing::DialogActions;
using testing::TestProgram;

// Starts each test with an empty data folder. The Store overloads encode records straight into it,
// so the start-up steps read them as files.
class StartUp : public ::testing::Test {
  protected:
    StartUp() { t.settings.Set("RemStatus", "0"); }

    // The name colour is kept in a second file beside the record, so both are written together.
    void Store(const EstablishmentRecord& record, std::int32_t nameColour = 0) {
        t.files.files[t.Path("NESTAB.DAT")] = EncodeEstablishmentRecord(record);
        EstablishmentExtra extra;
        extra.nameColourIndex = nameColour;
        t.files.files[t.Path("NESTAB.XAT")] = EncodeEstablishmentExtra(extra);
    }
    void Store(const RateTable& rates) {
        t.files.files[t.Path("NRATES.RTS")] = EncodeRateTable(rates);
    }

    TestProgram t;
    // Refers into t, which therefore has to be declared first.
    Program& p = t.program;
};

// Follows the stored texts into the running program. Each digit of "045" switches on the flag at
// that position, giving 0, 4 and 5, and the digit at the end of "CA3" becomes the manager text
// size.
TEST_F(StartUp, DerivesTheRunsValuesFromTheRecords) {
    EstablishmentRecord record;
    record.establishmentName = "Purrfect Lodge";
    record.colourSheets = "045";
    record.nameOnSheets = "CA3";
    Store(record, 7);
    RateTable rates;
    rates.standardExtraName = "Flea treatment";
    rates.currency = kCurrencyDollars;
    Store(rates);

    RunStartUpRecords(p);

    t.ExpectNoFaults();
    EXPECT_TRUE(t.desk.messages.empty());
    EXPECT_EQ(p.establishment, record);
    EXPECT_EQ(p.rates, rates);
    EXPECT_EQ(p.establishmentExtra.nameColourIndex, 7);
    EXPECT_EQ(p.printing.nameColour, 7);
    EXPECT_EQ(p.printing.colourSheetFlags,
              (ColourSheetFlags{true, false, false, false, true, true}));
    EXPECT_EQ(p.managerTextSize, 3);
    EXPECT_TRUE(p.standardExtraCharged);
}

// Either a name or an amount above zero is enough. A negative amount without a name does not
// count.
TEST_F(StartUp, StandardExtraChargedWhenANameOrAPositiveAmountIsSet) {
    struct Case {
        const char* name;
        float amount;
        bool charged;
    };
    const Case cases[] = {
        {"", 0.0f, false}, {"", -1.0f, false}, {"", 0.5f, true}, {"X", 0.0f, true}};
    EstablishmentRecord record;
    record.establishmentName = "Purrfect Lodge";
    Store(record);
    for (const Case& c : cases) {
        RateTable rates;
        rates.standardExtraName = c.name;
        rates.standardExtraAmount = c.amount;
        Store(rates);
        // Set to the opposite of the expected value, so a step that fails to write it cannot pass
        // on the result of the round before.
        p.standardExtraCharged = !c.charged;
        RunStartUpRecords(p);
        EXPECT_EQ(p.standardExtraCharged, c.charged) << c.name << " " << c.amount;
    }
}

// The 9 in "C9A" is not taken as a text size, so the program keeps the 2 it had.
TEST_F(StartUp, ManagerTextSizeStaysWhenNoDigitIsStored) {
    EstablishmentRecord record;
    record.establishmentName = "Purrfect Lodge";
    record.nameOnSheets = "C9A";
    Store(record);
    Store(RateTable{});
    RunStartUpRecords(p);
    EXPECT_EQ(p.managerTextSize, 2);
}

TEST_F(StartUp, SterlingReadsTheExchangeRate) {
    EstablishmentRecord record;
    record.establishmentName = "Purrfect Lodge";
    Store(record);
    RateTable rates;
    rates.currency = kCurrencySterling;
    Store(rates);
    t.files.files[t.Path("EURORATE.XCH")] = EncodeEuroRate(EuroRate{62.5f, 1});
    RunStartUpRecords(p);
    EXPECT_TRUE(t.desk.messages.empty());
    EXPECT_EQ(p.euroRate, (EuroRate{62.5f, 1}));
}

// With no stored record the establishment dialog opens, and OK is pressed with no name typed. The
// script does not close the dialog itself, so ExpectNoFaults also proves that the refusal closes
// it. The missing rates are not reported, because the steps end first.
TEST_F(StartUp, EntryVoidAtStartUpStopsTheSteps) {
    t.desk.dialogs.push_back([](DialogActions& d) { d.Press(kIdOk); });
    RunStartUpRecords(p);
    t.ExpectNoFaults();
    EXPECT_TRUE(p.ended);
    ASSERT_EQ(t.desk.messages.size(), 1u);  // no "No Rates Set" after it
    EXPECT_EQ(t.desk.messages[0].caption, kEntryVoidCaption);
    EXPECT_EQ(t.desk.messages[0].icon, MessageIcon::Exclamation);
    EXPECT_FALSE(t.files.Exists(t.Path("NESTAB.DAT")));
}

TEST_F(StartUp, EstablishmentOkSetsTheManagerTextSize) {
    t.desk.dialogs.push_back([](DialogActions& d) {
        using namespace establishment_dialog;
        d.Set(kName, "Purrfect Lodge");
        d.Set(kTextSize, "4");
        d.Tick(kNameOnAccountSheet);
        d.Press(kIdOk);
    });
    RunEstablishmentDialog(p);
    t.ExpectNoFaults();
    EXPECT_EQ(p.managerTextSize, 4);
    // The ticked account sheet gives the "A" and the typed size the "4", the same form that
    // start-up reads back.
    EXPECT_EQ(p.establishment.nameOnSheets, "A4");
    EXPECT_EQ(DecodeEstablishmentRecord(t.files.Bytes(t.Path("NESTAB.DAT"))), p.establishment);
}

// A size of 7 is refused and the dialog stays open, which is why the script has to cancel. By then
// the typed name is already in the program's record, while the size in use and the stored file are
// unchanged.
TEST_F(StartUp, RefusedTextSizeLeavesTheTypedTextsInMemoryOnly) {
    EstablishmentRecord record;
    record.establishmentName = "Old Name";
    record.vaccinationYears = "1";
    record.nameOnSheets = "C2";
    Store(record);
    p.establishment = record;
    t.desk.dialogs.push_back([](DialogActions& d) {
        using namespace establishment_dialog;
        d.Set(kName, "New Name");
        d.Set(kTextSize, "7");
        d.Press(kIdOk);
        d.Cancel();
    });
    // The desk also returns kIdCancel after a fault, so the check on the next line is needed to
    // show that this cancel came from the script.
    EXPECT_EQ(RunEstablishmentDialog(p), kIdCancel);
    t.ExpectNoFaults();
    EXPECT_EQ(p.establishment.establishmentName, "New Name");
    EXPECT_EQ(p.managerTextSize, 2);
    EXPECT_EQ(DecodeEstablishmentRecord(t.files.Bytes(t.Path("NESTAB.DAT"))), record);
}

// The box for sheet n has the id 101 + n, so "13" opens with 102 and 104 ticked. Unticking 102 and
// ticking 106 leaves sheets 3 and 5, stored as "35" and set as flags 3 and 5.
TEST_F(StartUp, ColourOptionsOkUpdatesTheRunsColourChoices) {
    EstablishmentRecord record;
    record.establishmentName = "Purrfect Lodge";
    record.colourSheets = "13";
    Store(record, 4);
    p.establishmentExtra.nameColourIndex = 4;
    t.desk.dialogs.push_back([](DialogActions& d) {
        using namespace colour_options_dialog;
        EXPECT_TRUE(d.Ticked(102));
        EXPECT_TRUE(d.Ticked(104));
        EXPECT_TRUE(d.Ticked(NameColourRadio(4)));
        d.Untick(102);
        d.Tick(106);
        d.Tick(NameColourRadio(10));
        d.Press(kIdOk);
    });
    RunColourOptionsDialog(p);
    t.ExpectNoFaults();
    EXPECT_EQ(p.establishment.colourSheets, "35");
    EXPECT_EQ(p.printing.colourSheetFlags,
              (ColourSheetFlags{false, false, false, true, false, true}));
    EXPECT_EQ(p.printing.nameColour, 10);
    EXPECT_EQ(DecodeEstablishmentExtra(t.files.Bytes(t.Path("NESTAB.XAT"))).nameColourIndex, 10);
    EXPECT_EQ(t.files.Bytes(t.Path("NESTAB.XAT")).size(), EstablishmentExtra::kSize);
}

// No radio matches 42, so OK finds none selected and must keep the old index in both places
// instead of falling back to a default.
TEST_F(StartUp, ColourOptionsWithNoColourSelectedKeepTheColour) {
    p.establishmentExtra.nameColourIndex = 42;  // no radio stands for it
    p.printing.nameColour = 42;
    t.desk.dialogs.push_back([](DialogActions& d) { d.Press(kIdOk); });
    RunColourOptionsDialog(p);
    t.ExpectNoFaults();
    EXPECT_EQ(p.printing.nameColour, 42);
    EXPECT_EQ(p.establishmentExtra.nameColourIndex, 42);
    EXPECT_EQ(p.establishment.colourSheets, "");
}

class Pricing : public ::testing::Test {
  protected:
    // One cat from 1 to 4 March is four days at 10.00. With the standard extra of 2.50 the balance
    // is 42.50. Equal previous and present rates rule out a split.
    Pricing() {
        p.currentStem = "SMIT0001";
        p.clientRecord.surname = "Smith";
        p.clientRecord.catName = {"Tom", "Mog", "", "", "", ""};
        p.currentStay.arrivalDate = "01/03/05";
        p.currentStay.departureDate = "04/03/05";
        p.rates.presentRates = {10, 18, 25, 30, 35, 40};
        p.rates.previousRates = p.rates.presentRates;
        p.rates.chargePerDay = 1;
        p.standardExtraCharged = true;
        p.currentStandardExtraAmount = 2.5f;
    }
    TestProgram t;
    Program& p = t.program;
    // The client's data file takes its name from currentStem, so the two must agree.
    std::string dat = t.Path("SMIT0001.DAT");
};

// The inputs taken from the program have no cat ticked. Even with committing asked for, the stay
// is refused with a message before the visit dates or the client file are touched.
TEST_F(Pricing, NoCatTickedIsToldAndChangesNoClientField) {
    AccountInputs in = AccountInputsFromProgram(p);
    EXPECT_FALSE(PriceStay(p, in, true));
    ASSERT_EQ(t.desk.messages.size(), 1u);
    EXPECT_EQ(t.desk.messages[0].text, "No Cats have been entered!");
    EXPECT_EQ(t.desk.messages[0].caption, "Names no Ticked");
    EXPECT_EQ(t.desk.messages[0].icon, MessageIcon::Exclamation);
    EXPECT_TRUE(p.clientRecord.visitIn.empty());
    EXPECT_FALSE(t.files.Exists(dat));
}

// Prices the same stay twice. Without committing, only the account and the visit dates in memory
// change; with it, the dates also become the last visit and the client is written to disk.
TEST_F(Pricing, PricingSetsTheVisitAndCommittingStoresTheLastVisit) {
    AccountInputs in = AccountInputsFromProgram(p);
    in.catTicked[1] = true;
    ASSERT_TRUE(PriceStay(p, in, false));
    EXPECT_EQ(p.account.boardedCatNames[0], "Mog");
    EXPECT_FLOAT_EQ(p.account.finalBalance, 42.5f);
    EXPECT_EQ(p.clientRecord.visitIn, "01/03/05");
    EXPECT_EQ(p.clientRecord.visitOut, "04/03/05");
    EXPECT_TRUE(p.clientRecord.lastIn.empty());
    EXPECT_FALSE(t.files.Exists(dat));

    ASSERT_TRUE(PriceStay(p, in, true));
    EXPECT_EQ(p.clientRecord.lastIn, "01/03/05");
    EXPECT_EQ(p.clientRecord.lastOut, "04/03/05");
    ASSERT_TRUE(t.files.Exists(dat));
    // Comparing the whole decoded record shows that the last visit was set before the file was
    // written, not after.
    EXPECT_EQ(DecodeClientRecord(t.files.Bytes(dat)), p.clientRecord);
}

}  // namespace
}  // namespace pawlodge
