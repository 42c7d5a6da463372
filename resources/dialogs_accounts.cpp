// The tariff and account-settings dialogs. Ids without a resource number of
// their own (1200-1299): 1200 Colour Printing Options.
#include <array>
#include <string>
#include <utility>

#include "accounts/account_dialog_ids.h"
#include "accounts/issue_dialog_ids.h"
#include "resources/dialogs.h"
#include "ui/desk.h"

namespace pawlodge {

namespace {

// Sets the id, title and controls and leaves anything else in DialogTemplate at its default. A
// dialog that needs more than these three must set it on the result.
DialogTemplate Dialog(int id, std::string title, std::vector<ControlTemplate> controls) {
    DialogTemplate d;
    d.id = id;
    d.title = std::move(title);
    d.controls = std::move(controls);
    return d;
}

// Captions made here share the id kStaticText, so they cannot be told apart by id. A text that the
// program has to find or change needs Label with an id of its own.
ControlTemplate Text(std::string text, int row, int column, int columnSpan = 1) {
    return Label(kStaticText, std::move(text), row, column, columnSpan);
}

// Puts the buttons in columns 0, 1 and 2 of the given row, which must lie below the dialog's other
// controls. With help false the third cell stays empty and OK and Cancel keep their places.
void AddOkCancelHelp(std::vector<ControlTemplate>& controls, int row, bool help = true) {
    controls.push_back(Button(kIdOk, "OK", row, 0));
    controls.push_back(Button(kIdCancel, "Cancel", row, 1));
    if (help) {
        controls.push_back(Button(kIdHelp, "Help", row, 2));
    }
}

// The using directive stands inside the function, here and in the builders below, because the
// dialogs' namespaces reuse names such as kId. At file level those names would be ambiguous.
DialogTemplate RatesDialog() {
    using namespace rates_dialog;
    std::vector<ControlTemplate> c;
    c.push_back(Text("Present Rates", 0, 1));
    c.push_back(Text("Previous Rates", 0, 2));
    static const std::array<const char*, 6> kCats = {"1 cat",  "2 cats", "3 cats",
                                                     "4 cats", "5 cats", "6 cats"};
    // The index is the number of cats less one: i = 2 gives "3 cats" in row 3, with PresentRate(2)
    // beside PreviousRate(2). The six rows fill rows 1 to 6, so the currency radios start at row
    // 7, and a seventh entry would run into them.
    for (int i = 0; i < static_cast<int>(kCats.size()); ++i) {
        c.push_back(Text(kCats[i], 1 + i, 0));
        c.push_back(Edit(PresentRate(i), kRateEditLimit, 1 + i, 1));
        // The previous rate stands beside the present one for comparison and is disabled, so it
        // cannot be typed over here.
        c.push_back(Disabled(Edit(PreviousRate(i), kRateEditLimit, 1 + i, 2)));
    }
    // Group numbers 1, 2 and 3 keep the currency, the update answer and the day or night charge as
    // three separate choices. Giving two of them the same number would let a click in one clear
    // the other.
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
    // Both lines start empty but have ids of their own, by which text can be put into them. Rows
    // 12 and 13 are kept for them, so the buttons go in row 14.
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
    // The order here is the order on the screen. The array size must match the number of entries:
    // an entry left out would be filled with zeros, and its null label would be read through in
    // the loop below.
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
    // The three labels above take rows 0 to 2. From here the row is counted, not written out, so
    // that entries can be added to the table without renumbering what follows.
    int row = 3;
    for (const Row& r : kRows) {
        // The foot lines have no caption, so nothing goes in column 0 for them. Their boxes still
        // take a row each and stay in line with the others in column 1.
        if (r.label[0] != '\0') {
            c.push_back(Text(r.label, row, 0));
        }
        // The number boxes are short; every other box is wide enough for a
        // whole line of the arrival sheet's foot.
        const bool number = r.edit == kVaccinationYears || r.edit == kTextSize;
        ControlTemplate edit = Edit(r.edit, r.limit, row, 1, number ? 1 : 3);
        edit.width = number ? 30 : 230;
        c.push_back(edit);
        ++row;
        // The two tick boxes belong to the names typed just above them, so they take an extra row
        // straight after that box. The names are in row 16, the ticks in row 17, and the type size
        // moves on to row 18.
        if (r.edit == kAccountNames) {
            c.push_back(Check(kNameOnArrivalSheet, "Arrival Sheet", row, 1));
            c.push_back(Check(kNameOnAccountSheet, "Account Sheet", row, 2));
            ++row;
        }
    }
    // After the loop the row is the first free one, 20 with the present table: 3, plus 16 entries,
    // plus the row of tick boxes. The colour radios go there and the buttons in row 21.
    c.push_back(Radio(kInRed, "In Red", 1, row, 1));
    c.push_back(Radio(kInBlack, "In Black", 1, row, 2));
    AddOkCancelHelp(c, row + 1);
    return Dialog(kId, "Establishment Details", std::move(c));
}

// The rate is the value of one euro in pence, not pounds: the example 62.5 stands for 0.625 of a
// pound. Code that works in pounds has to divide by 100.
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

// Has no Help button, as false is passed for it, so the explanation above the box must say all
// that the person needs to know.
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

// The name and the amount share the one limit kLimit, so changing it alters both boxes. The name
// box spans two columns and the amount box one.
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

// The figure of 120 in the explanation is plain text and does not follow kNoteLimit, so the two
// must be changed together.
DialogTemplate AccountNoteDialog() {
    using namespace account_note_dialog;
    std::vector<ControlTemplate> c;
    c.push_back(Label(kExplanation,
                      "Enter the note you wish to appear at the bottom of Account Sheets (Max 120 "
                      "chars)",
                      0, 0, 3));
    // Wide enough to show most of a 120-character note at once.
    ControlTemplate note = Edit(kNote, kNoteLimit, 1, 0, 3);
    note.width = 300;
    c.push_back(note);
    AddOkCancelHelp(c, 2, false);
    return Dialog(kId, "Account Note", std::move(c));
}

DialogTemplate ColourOptionsDialog() {
    using namespace colour_options_dialog;
    std::vector<ControlTemplate> c;
    c.push_back(Text("Use Colour printing for Ticked Options", 0, 0, 6));
    // The order must match the ids, because sheet k gets the id kFirstSheet + k. Moving a caption
    // here would tie it to another sheet's setting.
    static const std::array<const char*, 6> kSheets = {"Arrival Sheet 1",
                                                       "Arrival Sheet 2 (Arrival Details)",
                                                       "Arrival Sheet 2 (Depart Details)",
                                                       "Arrival Sheet 3 (Pen label)",
                                                       "Client's Account",
                                                       "Account Copy"};
    // Lays the boxes out in two columns, each three cells wide in a grid of six. For k = 3 the row
    // is 1 + 3 / 2 = 2 and the column 3 * 1 = 3, so the pen label box is on the right of the
    // second row.
    for (int k = 0; k < 6; ++k) {
        c.push_back(Check(kFirstSheet + k, kSheets[k], 1 + k / 2, 3 * (k % 2), 3));
    }
    c.push_back(Text("Select Colour for Establsihemnt name", 4, 0, 6));
    // Each radio stands under its colour's swatch; the last one is the
    // multi-coloured swatch of a random colour for each sheet.
    static const std::array<const char*, kNameColours> kColours = {
        "blue", "brown", "green",  "dark green", "red",           "magenta",
        "cyan", "olive", "yellow", "black",      "multi-coloured"};
    // Six radios go to a row, starting at row 5. Index 10, the last, falls in row 5 + 10 / 6 = 6
    // and column 10 % 6 = 4, and its two cells take columns 4 and 5, which fill the row exactly.
    // The buttons follow in row 7.
    for (int index = 0; index < kNameColours; ++index) {
        // The long last caption takes two cells, so that the columns of
        // the swatches above it stay even.
        const int span = index == kNameColours - 1 ? 2 : 1;
        c.push_back(
            Radio(NameColourRadio(index), kColours[index], 1, 5 + index / 6, index % 6, span));
    }
    AddOkCancelHelp(c, 7);
    return Dialog(kId, "Colour Printing Options", std::move(c));
}

// --- Issue Account, past accounts and the account search ---

// Laid out for quick work at the desk: the stay and its charge at the top,
// the cats beneath (each box right beside its name: the even columns are
// narrow ones for the boxes), then the amounts in the order they are usually
// typed, each description with its amount on the same row, the standard
// extra, the note and what to print, and the buttons along the foot.
DialogTemplate AccountPreparationDialog() {
    using namespace account_preparation;
    std::vector<ControlTemplate> c;
    c.push_back(Wide(Label(kClientName, "", 0, 0, 6), 240));
    c.push_back(Label(kReceiptLabel, "Receipt No.", 0, 6));
    // The boxes of the right-hand column (receipt number and amounts) are all as wide.
    constexpr int kAmountWidth = 56;
    c.push_back(Wide(Edit(kReceiptNumber, kReceiptLimit, 0, 7), kAmountWidth));

    c.push_back(Label(kArrivedCaption, "Arrived: dd/mm/yy", 1, 0, 2));
    c.push_back(Label(kArrivalDate, "", 1, 2, 2));
    c.push_back(Label(kLeftCaption, "Left: dd/mm/yy", 1, 4, 2));
    c.push_back(Label(kDepartureDate, "", 1, 6));
    c.push_back(Button(kAlterDates, "Alter Dates", 1, 7));

    c.push_back(Label(kStayLength, "", 2, 0, 2));
    c.push_back(Label(kBoardCharge, "", 2, 2, 4));
    // Button takes no column span, so the span is set on the finished control. It then covers
    // columns 6 and 7, under the departure date and "Alter Dates".
    ControlTemplate registerChange =
        Wide(Button(kRegisterChange, "Press to register any Change", 2, 6), 150);
    registerChange.columnSpan = 2;
    c.push_back(registerChange);

    c.push_back(Label(kCatsCaption, "Cats Boarded", 3, 0, 6));
    // Three cats go to a row. For i = 4 the row is 4 + 4 / 3 = 5 and the column 2 * (4 % 3) = 2,
    // so the fifth cat's box is in column 2 and its name in column 3. The box has no text of its
    // own; the name is a separate label found through CatName(i).
    for (int i = 0; i < 6; ++i) {
        const int row = 4 + i / 3;
        const int column = 2 * (i % 3);
        c.push_back(Check(CatBox(i), "", row, column));
        c.push_back(Wide(Label(CatName(i), "", row, column + 1), 90));
    }

    struct AmountRow {
        const char* label;
        int text;
        const char* amountLabel;
        int amount;
        int limit;
    };
    static const std::array<AmountRow, 3> kAmounts = {{
        {"Extras", kExtrasText, "Amount", kExtrasAmount, kExtrasAmountLimit},
        {"Credit", kCreditText, "Amount", kCreditAmount, kAmountLimit},
        {"Discount %", kDiscountText, "%", kDiscountPercent, kAmountLimit},
    }};
    // The cats end at row 5 and the three amounts take rows 6 to 8. The rows from 9 down are
    // written as plain numbers, so another entry in kAmounts would land on the standard extra
    // unless those are moved too.
    int row = 6;
    for (const AmountRow& r : kAmounts) {
        // Both captions use the shared static id, while the two boxes have ids from the table. In
        // the discount row the second box holds a percentage, not a sum of money, though it stands
        // in the same column.
        c.push_back(Text(r.label, row, 0, 2));
        c.push_back(Wide(Edit(r.text, kDescriptionLimit, row, 2, 4), 200));
        c.push_back(Text(r.amountLabel, row, 6));
        c.push_back(Wide(Edit(r.amount, r.limit, row, 7), kAmountWidth));
        ++row;
    }

    // The name of the extra starts empty and has its own id to be filled in by. The No and Yes
    // radios are the only ones in this dialog, so group 1 is free for them.
    c.push_back(Label(kStandardExtraName, "", 9, 0, 2));
    c.push_back(Radio(kStandardExtraNo, "No", 1, 9, 2, 2));
    c.push_back(Radio(kStandardExtraYes, "Yes", 1, 9, 4, 2));
    c.push_back(Edit(kStandardExtraAmount, kStandardExtraLimit, 9, 6));
    c.push_back(Button(kTestDiscount, "Test Discount", 9, 7));

    c.push_back(Label(kNoteLabel, "Additional Notes", 10, 0, 2));
    c.push_back(Wide(Edit(kNote, kNoteTypedLimit, 10, 2, 6), 320));

    c.push_back(Check(kInsertNames, "Insert Vere' Names", 11, 0, 2));
    // The two Omit boxes carry no text. Their captions are labels with ids of their own in the
    // next column, laid out like the cats' boxes and names, so a box and its caption have to be
    // changed as a pair.
    c.push_back(Check(kOmitTopSheet, "", 11, 2));
    c.push_back(Label(kOmitTopSheetLabel, "OmitTop Sheet", 11, 3));
    c.push_back(Check(kOmitCopy, "", 11, 4));
    c.push_back(Label(kOmitCopyLabel, "Omit Copy", 11, 5));

    c.push_back(Wide(Button(kSpecialNotes, "There are Special Notes for this Client", 12, 0), 190));
    c.push_back(Button(kIdOk, "OK", 12, 5));
    c.push_back(Button(kIdCancel, "Cancel", 12, 6));
    c.push_back(Button(kIdHelp, "Help", 12, 7));
    return Dialog(kId, "Account Preparation", std::move(c));
}

// The answers are the buttons kRight and kWrong in place of the usual OK and Cancel, so the
// dialog's logic has to look for those ids.
DialogTemplate LongStayQueryDialog() {
    using namespace long_stay_query;
    return Dialog(kId, "Long Stay Query",
                  {Label(kText, "More than 3 weeks?", 0, 0, 2), Button(kRight, "Right", 1, 0),
                   Button(kWrong, "Wrong", 1, 1)});
}

// The place of OK is taken by "Register Change" with the id kRegister, while Cancel keeps the
// common id. Both dates share kDateLimit, so they accept the same length of text.
DialogTemplate NewDatesDialog() {
    using namespace new_dates_dialog;
    return Dialog(kId, "New Dates for Account",
                  {Label(kPrompt, "Enter new dates", 0, 0, 2), Text("Arrival Date", 1, 0),
                   Edit(kArrival, kDateLimit, 1, 1), Text("Departure Date", 2, 0),
                   Edit(kDeparture, kDateLimit, 2, 1), Button(kRegister, "Register Change", 3, 0),
                   Button(kIdCancel, "Cancel", 3, 1)});
}

// Nothing can be entered here: the dialog shows one text, empty until it is filled in by its id,
// and a button to close it.
DialogTemplate DiscountCalculationDialog() {
    using namespace discount_dialog;
    return Dialog(kId, "Discount Calculation",
                  {Wide(Label(kText, "", 0, 0, 3), 240), Button(kClose, "Close", 1, 2)});
}

// Offers three answers, not two. "Go Back" has an id apart from kNo, so the logic can tell a
// refusal from a wish to return.
DialogTemplate ComplicationDialog() {
    using namespace complication_dialog;
    return Dialog(kId, "Complication!",
                  {Wide(Label(kText, "", 0, 0, 3), 300), Button(kYes, "Yes", 1, 0),
                   Button(kNo, "No", 1, 1), Button(kGoBack, "Go Back", 1, 2)});
}

// The list covers rows 0 to 11, so row 12 is the first free one for the buttons. A change to the
// row span of 12 must be carried over to the three button rows.
DialogTemplate ClientAccountsDialog() {
    using namespace client_accounts_dialog;
    return Dialog(kId, "This Client's Accounts",
                  {Wide(List(kList, 0, 0, 12, 3), 360), Button(kShowSummary, "Show Summary", 12, 0),
                   Button(kClose, "Close", 12, 1), Button(kIdHelp, "Help", 12, 2)});
}

// The column numbers, not the order of the entries, decide where the buttons stand: "Delete
// Account" is leftmost on the screen although it is added after "Return".
DialogTemplate AccountSummaryDialog() {
    using namespace account_summary_dialog;
    // "Return" comes first so that the focus starts on it, not on "Delete Account".
    return Dialog(kId, "Account Summary",
                  {Wide(List(kList, 0, 0, 14, 4, {80, 160, 160}), 360),
                   Button(kReturn, "Return", 14, 2), Button(kDelete, "Delete Account", 14, 0),
                   Button(kPrint, "Print Account", 14, 1), Button(kIdHelp, "Help", 14, 3)});
}

DialogTemplate AccountSearchDialog() {
    using namespace account_search_dialog;
    std::vector<ControlTemplate> c;
    c.push_back(Label(kPrompt, "Enter Account Number ", 0, 0));
    c.push_back(Edit(kNumber, kNumberLimit, 0, 1, 2));
    AddOkCancelHelp(c, 1);
    return Dialog(kId, "Account Search", std::move(c));
}

// The list takes rows 0 to 11 and all three columns, and the 12 given to AddOkCancelHelp is the
// row just beneath it. The two numbers must change together.
DialogTemplate AccountSearchResultsDialog() {
    using namespace account_search_results_dialog;
    std::vector<ControlTemplate> c;
    c.push_back(Wide(List(kList, 0, 0, 12, 3), 300));
    AddOkCancelHelp(c, 12);
    return Dialog(kId, "Account Search Results", std::move(c));
}

// A dialog built above must also be added here, or in AddAccountDialogs, to reach the registry.
// Otherwise FindDialogTemplate returns null for its id and RunDialog throws.
void AddIssueDialogs(std::vector<DialogTemplate>& out) {
    out.push_back(AccountPreparationDialog());
    out.push_back(LongStayQueryDialog());
    out.push_back(NewDatesDialog());
    out.push_back(DiscountCalculationDialog());
    out.push_back(ComplicationDialog());
    out.push_back(ClientAccountsDialog());
    out.push_back(AccountSummaryDialog());
    out.push_back(AccountSearchDialog());
    out.push_back(AccountSearchResultsDialog());
}

}  // namespace

// Appends to the list and leaves what other areas have put there. The issue dialogs come last,
// through AddIssueDialogs.
void AddAccountDialogs(std::vector<DialogTemplate>& out) {
    out.push_back(RatesDialog());
    out.push_back(EstablishmentDialog());
    out.push_back(EuroRateDialog());
    out.push_back(ReceiptNumberDialog());
    out.push_back(StandardExtraDialog());
    out.push_back(AccountNoteDialog());
    out.push_back(ColourOptionsDialog());
    AddIssueDialogs(out);
}

}  // namespace pawlodge
