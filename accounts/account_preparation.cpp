/*
 * Runs the account dialog directly on the program's working account, current stay, rates and
 * standard-extra state, so a choice such as the standard extra takes effect before OK is pressed.
 * Open loads the stay, fills the form, puts back kept entries and makes a trial pricing; later
 * pricings start again from what the form then holds. Accept checks the dates, prices once more
 * with the commit, saves the stay and keeps the entries, in that order, so a refused step leaves
 * the dialog open with nothing after it done.
 */
#include "accounts/account_preparation.h"

#include "accounts/account_files.h"
#include "accounts/account_preparation_parts.h"
#include "accounts/account_pricing.h"
#include "accounts/issue_dialog_ids.h"
#include "accounts/stay_date_checks.h"
#include "app/state/program.h"
#include "clients/notes_book.h"
#include "clients/other_cats.h"
#include "store/dates.h"
#include "store/format_text.h"
#include "store/text_helpers.h"

namespace pawlodge {

namespace {

using namespace account_preparation;

constexpr std::string_view kUndecidedText = "No Decison made for Sandard Extras";
constexpr std::string_view kUndecidedCaption = "Data Omission";

// The edits and boxes that "Go Back" brings back as they were.
constexpr std::array<int, 9> kKeptTexts = {kExtrasText,    kCreditText,   kDiscountText,
                                           kExtrasAmount,  kCreditAmount, kDiscountPercent,
                                           kReceiptNumber, kNote,         kStandardExtraAmount};
// The Yes and No boxes of the standard extra are not listed: a kept Yes goes back through
// SelectYes, which also sets the charge flags that a plain tick would leave unset.
constexpr std::array<int, 9> kKeptTicks = {CatBox(0),     CatBox(1), CatBox(2),
                                           CatBox(3),     CatBox(4), CatBox(5),
                                           kOmitTopSheet, kOmitCopy, kInsertNames};

// Cuts what is read, not what the form shows. A shorter text comes back whole and an empty one
// stays empty.
std::string Limited(const Form& form, int id, int limit) {
    return form.Text(id).substr(0, static_cast<std::size_t>(limit));
}

class AccountPreparationLogic : public DialogLogic {
  public:
    AccountPreparationLogic(Program& program, PreparationEntries& entries)
        : program_(program), entries_(entries) {}

    void Open(Form& form) override {
        Program& p = program_;
        LoadCurrentStay(p, p.currentStem);
        SelectNo(form);
        p.currentStandardExtraAmount = p.rates.standardExtraAmount;
        if (!p.files.FindFile(p.ClientFile(p.currentStem, kNoteBookExtension))) {
            form.Show(kSpecialNotes, false);
        }
        const ClientRecord& client = p.clientRecord;
        form.SetText(kClientName, FullName(client));
        ShowStayDates(form);
        form.SetText(kReceiptNumber, std::to_string(p.account.accountNumber));
        int cats = 0;
        for (int i = 0; i < AccountRecord::kCats; ++i) {
            const std::string& name = client.catName[static_cast<std::size_t>(i)];
            if (name.empty()) {
                continue;
            }
            form.SetText(CatName(i), name);
            form.SetTicked(CatBox(i), p.currentStay.catPresent[static_cast<std::size_t>(i)] == 1);
            ++cats;
        }
        // Relies on the names filling the slots from the front, so that the count is also the
        // first unused position: with three names, boxes 3 onwards are unticked and hidden.
        // Unticking matters because Inputs reads hidden boxes too.
        for (int i = cats; i < AccountRecord::kCats; ++i) {
            form.SetTicked(CatBox(i), false);
            form.Show(CatBox(i), false);
        }
        form.SetTicked(kOmitTopSheet, false);
        form.SetTicked(kOmitCopy, false);
        // Kept entries go in before the calculation, so that the first board charge already
        // follows the restored ticks.
        if (entries_.kept) {
            RestoreEntries(form);
        }
        if (Calculate(form, false)) {
            ShowBoardCharge(form);
        }
        ShowStandardExtra(form);
    }

    void Press(Form& form, int id) override {
        switch (id) {
            case kIdOk:
                Accept(form);
                return;
            // Cancelling undoes nothing in memory: new dates or a trial price remain in the
            // program, but this dialog then neither saves the stay nor writes lastIn and lastOut.
            case kIdCancel:
                form.Close(kIdCancel);
                return;
            case kAlterDates:
                AlterDates(form);
                return;
            case kRegisterChange:
                ShowStayLength(form);
                if (Calculate(form, false)) {
                    ShowBoardCharge(form);
                }
                return;
            case kTestDiscount:
                // Pricing first brings the percentage just typed into the working account, which
                // is where the discount text takes its figures.
                if (Calculate(form, false)) {
                    ShowDiscountCalculation(program_);
                }
                return;
            case kSpecialNotes:
                ShowOtherCats(program_, OtherCatsForm::SpecialNotes);
                return;
            default:  // "Help" has nothing to show
                return;
        }
    }

    void Click(Form& form, int id) override {
        if (id == kStandardExtraNo) {
            SelectNo(form);
        } else if (id == kStandardExtraYes) {
            SelectYes(form);
        }
    }

  private:
    char Symbol() const { return CurrencySymbol(program_.rates.currency); }

    // The choice is recorded twice: standardExtraCharged goes into the next calculation's inputs,
    // standardExtraApplied into the working account. Both must change together, here and in
    // SelectYes. Neither method prices again.
    void SelectNo(Form& form) {
        form.Show(kStandardExtraAmount, false);
        form.Show(kStandardExtraName, false);
        program_.standardExtraCharged = false;
        program_.account.standardExtraApplied = 0;
        form.SetTicked(kStandardExtraNo, true);
        form.SetTicked(kStandardExtraYes, false);
    }

    void SelectYes(Form& form) {
        form.Show(kStandardExtraAmount, true);
        form.Show(kStandardExtraName, true);
        form.SetText(kStandardExtraName, program_.rates.standardExtraName);
        form.SetText(kStandardExtraAmount,
                     FormatText("%c%.2f", Symbol(),
                                static_cast<double>(program_.currentStandardExtraAmount)));
        program_.standardExtraCharged = true;
        program_.account.standardExtraApplied = 1;
        form.SetTicked(kStandardExtraYes, true);
        form.SetTicked(kStandardExtraNo, false);
    }

    // On opening: the standard extra's name and amount, or nothing of it when
    // none is defined by name (whether or not the stay could be priced yet).
    void ShowStandardExtra(Form& form) {
        const RateTable& rates = program_.rates;
        if (rates.standardExtraName.empty()) {
            for (int id :
                 {kStandardExtraAmount, kStandardExtraName, kStandardExtraNo, kStandardExtraYes}) {
                form.Show(id, false);
            }
            // Accept reads this edit even while it is hidden; the zero written here makes the
            // amount taken then 0.
            form.SetText(kStandardExtraAmount, FormatText("%c0.00", Symbol()));
            return;
        }
        form.Show(kStandardExtraName, true);
        form.Show(kStandardExtraNo, true);
        form.SetText(kStandardExtraName, rates.standardExtraName);
        form.SetText(kStandardExtraAmount,
                     FormatText("%c%.2f", Symbol(),
                                static_cast<double>(program_.currentStandardExtraAmount)));
    }

    void ShowStayDates(Form& form) {
        form.SetText(kArrivalDate, program_.currentStay.arrivalDate);
        form.SetText(kDepartureDate, program_.currentStay.departureDate);
        ShowStayLength(form);
    }

    void ShowStayLength(Form& form) {
        const CurrentStay& stay = program_.currentStay;
        form.SetText(kStayLength,
                     StayLengthText(program_.rates, stay.arrivalDate, stay.departureDate));
    }

    void ShowBoardCharge(Form& form) {
        form.SetText(kBoardCharge, FormatText("Basic Board Charge %c%.2f", Symbol(),
                                              static_cast<double>(program_.account.boardCharge)));
    }

    AccountInputs Inputs(const Form& form) const {
        // The program's values come first and the form's are laid over them. The standard extra's
        // amount is not read from its edit here: a typed amount counts once Accept has stored it
        // in the program.
        AccountInputs in = AccountInputsFromProgram(program_);
        for (int i = 0; i < AccountRecord::kCats; ++i) {
            in.catTicked[static_cast<std::size_t>(i)] = form.IsTicked(CatBox(i));
        }
        in.extrasText = Limited(form, kExtrasText, kDescriptionLimit);
        in.creditText = Limited(form, kCreditText, kDescriptionLimit);
        in.discountText = Limited(form, kDiscountText, kDescriptionLimit);
        in.extrasAmount = Limited(form, kExtrasAmount, kExtrasAmountLimit);
        in.creditAmount = Limited(form, kCreditAmount, kAmountLimit);
        in.discountPercent = Limited(form, kDiscountPercent, kAmountLimit);
        in.receiptNumber = Limited(form, kReceiptNumber, kReceiptLimit);
        in.omitTopSheet = form.IsTicked(kOmitTopSheet);
        in.omitCopy = form.IsTicked(kOmitCopy);
        return in;
    }

    // False means that no cat was ticked and the person has been told; callers then leave the
    // board charge line alone, as there is no new figure. Only Accept passes commit as true.
    bool Calculate(Form& form, bool commit) {
        // The names are packed afresh each time: a cat unticked since the
        // last calculation must not stay behind the packed ones.
        program_.account.boardedCatNames = {};
        const bool priced = PriceStay(program_, Inputs(form), commit);
        form.SetText(kNote, program_.rates.accountNote);
        return priced;
    }

    void AlterDates(Form& form) {
        // The new dates arrive unchecked, so a trial price may rest on dates that Accept later
        // refuses.
        if (!RunNewDates(program_)) {
            return;
        }
        ShowStayDates(form);
        if (Calculate(form, false)) {
            ShowBoardCharge(form);
        }
    }

    void Accept(Form& form) {
        Program& p = program_;
        if (p.standardExtraCharged && !form.IsTicked(kStandardExtraYes) &&
            !form.IsTicked(kStandardExtraNo)) {
            p.Message(kUndecidedText, kUndecidedCaption);
            return;
        }
        p.insertAccountNames = form.IsTicked(kInsertNames);
        // Stored before Calculate, whose inputs take the amount from the program. With '$' as the
        // symbol, "$12.50" gives 12.5.
        p.currentStandardExtraAmount =
            AmountAfterSymbol(Limited(form, kStandardExtraAmount, kStandardExtraLimit), Symbol());
        if (!CheckArrivalDate(p, p.currentStay.arrivalDate)) {
            return;
        }
        // Must be read before Calculate, which writes accountNote back into the note edit: the
        // other way round, the typed note would be overwritten before KeepEntries could keep it.
        p.rates.accountNote = Limited(form, kNote, kNoteReadLimit);
        if (!CheckDepartureDate(p, p.currentStay.departureDate)) {
            return;
        }
        if (!Calculate(form, true)) {
            return;
        }
        SaveCurrentStay(p, p.currentStem);
        KeepEntries(form);
        form.Close(kIdOk);
    }

    void KeepEntries(const Form& form) {
        // Starting from an empty set stops a second OK from adding to the first: without it the
        // nine texts would become eighteen.
        entries_ = PreparationEntries{};
        entries_.kept = true;
        for (int id : kKeptTexts) {
            entries_.texts.emplace_back(id, form.Text(id));
        }
        for (int id : kKeptTicks) {
            entries_.ticks.emplace_back(id, form.IsTicked(id));
        }
        entries_.standardExtraYes = form.IsTicked(kStandardExtraYes);
        entries_.standardExtraAmount = program_.currentStandardExtraAmount;
    }

    void RestoreEntries(Form& form) {
        for (const auto& [id, text] : entries_.texts) {
            form.SetText(id, text);
        }
        for (const auto& [id, ticked] : entries_.ticks) {
            // A box may be hidden now although its tick was kept, when the client has fewer cats
            // than before; ticking it would hand the calculation a position without a name.
            if (form.IsShown(id)) {
                form.SetTicked(id, ticked);
            }
        }
        // Has to precede SelectYes, which writes this amount into the edit.
        program_.currentStandardExtraAmount = entries_.standardExtraAmount;
        if (entries_.standardExtraYes) {
            SelectYes(form);
        }
    }

    Program& program_;
    PreparationEntries& entries_;
};

}  // namespace

bool RunAccountPreparation(Program& program, PreparationEntries& entries) {
    // The entries are held by reference and rewritten only at the end of Accept, so a cancelled
    // run leaves the earlier ones as they were.
    AccountPreparationLogic logic(program, entries);
    return RunDialog(program.desk(), kId, logic) == kIdOk;
}

}  // namespace pawlodge
