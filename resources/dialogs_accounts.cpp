// The tariff and account-settings dialogs. Ids without a resource number of
// their own (1200-1299): 1200 Colour Printing Options.
#include <array>
#include <string>
#include <utility>

#include "accounts/account_dialog_ids.h"
#include "resources/dialogs.h"
#include "ui/desk.h"

namespace pawlodge {

namespace {

DialogTemplate Dialog(int id, std::string title, std::vector<ControlTemplate> controls) {
    DialogTemplate d;
    d.id = id;
    d.title = std::move(title);
    d.controls = std::move(controls);
    return d;
}

ControlTemplate Disabled(ControlTemplate c) {
    c.enabled = false;
    return c;
}

ControlTemplate Text(std::string text, int row, int column, int columnSpan = 1) {
    return Label(kStaticText, std::move(text), row, column, columnSpan);
}

void AddOkCancelHelp(std::vector<ControlTemplate>& controls, int row, bool help = true) {
    controls.push_back(Button(kIdOk, "OK", row, 0));
    controls.push_back(Button(kIdCancel, "Cancel", row, 1));
    if (help) {
        controls.push_back(Button(kIdHelp, "Help", row, 2));
    }
}

DialogTemplate RatesDialog() {
    using namespace rates_dialog;
    std::vector<ControlTemplate> c;
    c.push_back(Text("Present Rates", 0, 1));
    c.push_back(Text("Previous Rates", 0, 2));
    static const std::array<const char*, 6> kCats = {"1 cat",  "2 cats", "3 cats",
                                                     "4 cats", "5 cats", "6 cats"};
    for (int i = 0; i < static_cast<int>(kCats.size()); ++i) {
        c.push_back(Text(kCats[i], 1 + i, 0));
        c.push_back(Edit(PresentRate(i), kRateEditLimit, 1 + i, 1));
        c.push_back(Disabled(Edit(PreviousRate(i), kRateEditLimit, 1 + i, 2)));
    }
    c.push_back(Radio(kEuros, "Euros", 1, 7, 0));
    c.push_back(Radio(kDollars, "Dollars", 1, 7, 1));
    c.push_back(Radio(kSterling, "Sterling", 1, 7, 2));
    c.push_back(Radio(kOther, "Other", 1, 7, 3));
    c.push_back(Label(kUpdateQuestion,
                      "Do you wish to update the 'Previous Rates'  in the old account book for "
                      "this accoount with the 'Present Rates'?",
                      8, 0, 4));
    c.push_back(Radio(kUpdateYes, "Yes", 2, 9, 0));
    c.push_back(Radio(kUpdateNo, "No", 2, 9, 1));
    c.push_back(Label(kChargeQuestion, "Do you charge per Day or per Night's stay?", 10, 0, 4));
    c.push_back(Radio(kPerDay, "Per Day", 3, 11, 0));
    c.push_back(Radio(kPerNight, "Per Night", 3, 11, 1));
    c.push_back(Label(kNowLine, "", 12, 0, 4));
    c.push_back(Label(kChangedLine, "", 13, 0, 4));
    AddOkCancelHelp(c, 14);
    return Dialog(kId, "Setup Daily Board Rates", std::move(c));
}

DialogTemplate EstablishmentDialog() {
    using namespace establishment_dialog;
    std::vector<ControlTemplate> c;
    c.push_back(
        Label(kIntro, "You are setting up the Data Set in Directory (folder) viz:", 0, 0, 4));
    c.push_back(Label(kDataDirectory, "", 1, 0, 4));
    c.push_back(Label(kPleaseFillIn,
                      "Please fill in the details below for this Data Set.\n* = needed", 2, 0, 4));
    struct Row {
        int edit;
        const char* label;
        int limit;
    };
    static const std::array<Row, 16> kRows = {{
        {kName, "Establsiment Name *", kFieldLimit},
        {kManager, "Manager's Name *", kFieldLimit},
        {kAddress1, "Address Line 1", kFieldLimit},
        {kAddress2, "Address Line 2", kFieldLimit},
        {kAddress3, "Address Line 3", kFieldLimit},
        {kAddress4, "Address Line 4", kFieldLimit},
        {kTelephone, "Telephone", kFieldLimit},
        {kFax, "Fax", kFieldLimit},
        {kEmail, "E-Mail", kFieldLimit},
        {kVaccinationYears, "Vaccination Validty Period (Years) *", kFieldLimit},
        {kFootLine1, "", kFieldLimit},
        {kFootLine2, "", kFieldLimit},
        {kFootLine3, "", kFieldLimit},
        {kAccountNames, "Names to appear (optional) on Accounts", kFieldLimit},
        {kTextSize, "Type Size  (1->5) *", 0},
        {kChequesPayableTo, "Cheqies payable to", 0},
    }};
    int row = 3;
    for (const Row& r : kRows) {
        if (r.label[0] != '\0') {
            c.push_back(Text(r.label, row, 0));
        }
        c.push_back(Edit(r.edit, r.limit, row, 1, 3));
        ++row;
        if (r.edit == kAccountNames) {
            c.push_back(Check(kNameOnArrivalSheet, "Arrival Sheet", row, 1));
            c.push_back(Check(kNameOnAccountSheet, "Account Sheet", row, 2));
            ++row;
        }
    }
    c.push_back(Radio(kInRed, "In Red", 1, row, 1));
    c.push_back(Radio(kInBlack, "In Black", 1, row, 2));
    AddOkCancelHelp(c, row + 1);
    return Dialog(kId, "Establishment Details", std::move(c));
}

DialogTemplate EuroRateDialog() {
    using namespace euro_rate_dialog;
    std::vector<ControlTemplate> c;
    c.push_back(Label(kExplanation,
                      "As you are using Sterling, it will be helpful to know the current rate of "
                      "exchange for the Euro vv Pound Sterlling\n\nPlease enter the value of the "
                      "Euro expressed in Sterling Pence.",
                      0, 0, 3));
    c.push_back(Edit(kRate, kRateLimit, 1, 0));
    c.push_back(Label(kExample, "eg:  62.5", 1, 1));
    c.push_back(Check(kShowEuros, "Show Euros on Accounts", 2, 0, 2));
    AddOkCancelHelp(c, 3);
    return Dialog(kId, "Pound/Euro Exchange Rate", std::move(c));
}

DialogTemplate ReceiptNumberDialog() {
    using namespace receipt_number_dialog;
    std::vector<ControlTemplate> c;
    c.push_back(Label(kExplanation,
                      "Accounts that you issue will be numbered sequentially.  Please provide the "
                      "starting number.\n\nLeading zeros are not printed - may we suggest you "
                      "start, perhaps, at 1000 ?",
                      0, 0, 3));
    c.push_back(Edit(kNumber, kNumberLimit, 1, 0));
    AddOkCancelHelp(c, 2, false);
    return Dialog(kId, "Initial Receipt Number", std::move(c));
}

DialogTemplate StandardExtraDialog() {
    using namespace standard_extra_dialog;
    std::vector<ControlTemplate> c;
    c.push_back(Text("Name of Extra", 0, 0));
    c.push_back(Edit(kName, kLimit, 0, 1, 2));
    c.push_back(Text("Charge Amount", 1, 0));
    c.push_back(Edit(kAmount, kLimit, 1, 1));
    AddOkCancelHelp(c, 2);
    return Dialog(kId, "Set Standard Extra", std::move(c));
}

DialogTemplate AccountNoteDialog() {
    using namespace account_note_dialog;
    std::vector<ControlTemplate> c;
    c.push_back(Label(kExplanation,
                      "Enter the note you wish to appear at the bottom of Account Sheets (Max 120 "
                      "chars)",
                      0, 0, 3));
    c.push_back(Edit(kNote, kNoteLimit, 1, 0, 3));
    AddOkCancelHelp(c, 2, false);
    return Dialog(kId, "Account Note", std::move(c));
}

DialogTemplate ColourOptionsDialog() {
    using namespace colour_options_dialog;
    std::vector<ControlTemplate> c;
    c.push_back(Text("Use Colour printing for Ticked Options", 0, 0, 6));
    static const std::array<const char*, 6> kSheets = {"Arrival Sheet 1",
                                                       "Arrival Sheet 2 (Arrival Details)",
                                                       "Arrival Sheet 2 (Depart Details)",
                                                       "Arrival Sheet 3 (Pen label)",
                                                       "Client's Account",
                                                       "Account Copy"};
    for (int k = 0; k < 6; ++k) {
        c.push_back(Check(kFirstSheet + k, kSheets[k], 1 + k / 2, 3 * (k % 2), 3));
    }
    c.push_back(Text("Select Colour for Establsihemnt name", 4, 0, 6));
    // Each radio stands under its colour's swatch; the last one is the
    // multi-coloured swatch of a random colour for each sheet.
    static const std::array<const char*, kNameColours> kColours = {
        "blue", "brown", "green",  "dark green", "red",           "magenta",
        "cyan", "olive", "yellow", "black",      "multi-coloured"};
    for (int index = 0; index < kNameColours; ++index) {
        c.push_back(Radio(NameColourRadio(index), kColours[index], 1, 5 + index / 6, index % 6));
    }
    AddOkCancelHelp(c, 7);
    return Dialog(kId, "Colour Printing Options", std::move(c));
}

}  // namespace

void AddAccountDialogs(std::vector<DialogTemplate>& out) {
    out.push_back(RatesDialog());
    out.push_back(EstablishmentDialog());
    out.push_back(EuroRateDialog());
    out.push_back(ReceiptNumberDialog());
    out.push_back(StandardExtraDialog());
    out.push_back(AccountNoteDialog());
    out.push_back(ColourOptionsDialog());
}

}  // namespace pawlodge
