/*
 * Builds the texts the account dialog shows and runs its two companion dialogs. RunNewDates edits
 * the program's current stay in place, while ShowDiscountCalculation formats a text from the
 * working account and just displays it. Neither prices anything: the account dialog prices before
 * showing a discount and after new dates are registered.
 */
#include "accounts/account_preparation_parts.h"

#include "accounts/issue_dialog_ids.h"
#include "app/state/program.h"
#include "store/dates.h"
#include "store/format_text.h"
#include "store/text_helpers.h"

namespace pawlodge {

namespace {

class NewDatesLogic : public DialogLogic {
  public:
    explicit NewDatesLogic(CurrentStay& stay) : stay_(stay) {}

    void Open(Form& form) override {
        form.SetText(new_dates_dialog::kArrival, stay_.arrivalDate);
        form.SetText(new_dates_dialog::kDeparture, stay_.departureDate);
    }

    void Press(Form& form, int id) override {
        using namespace new_dates_dialog;
        // The stay is written on Register alone, so cancelling leaves both dates as they were.
        // Each text is cut to kDateLimit characters and is not checked here.
        if (id == kRegister) {
            stay_.arrivalDate = form.Text(kArrival).substr(0, kDateLimit);
            stay_.departureDate = form.Text(kDeparture).substr(0, kDateLimit);
            form.Close(kRegister);
        } else if (id == kIdCancel) {
            form.Close(kIdCancel);
        }
    }

  private:
    CurrentStay& stay_;
};

class DiscountLogic : public DialogLogic {
  public:
    explicit DiscountLogic(std::string text) : text_(std::move(text)) {}
    void Open(Form& form) override { form.SetText(discount_dialog::kText, text_); }
    void Press(Form& form, int id) override { form.Close(id); }

  private:
    std::string text_;
};

}  // namespace

std::string StayLengthText(const RateTable& rates, std::string_view arrivalDate,
                           std::string_view departureDate) {
    // From the 1st to the 4th of a month this gives 4: charged per day that reads "4 days",
    // otherwise "3 nights".
    const int days = StayDays(arrivalDate, departureDate);
    if (rates.chargePerDay == 1) {
        return FormatText("%d %s", days, "days");
    }
    return FormatText("%d %s", days - 1, "nights");
}

float AmountAfterSymbol(std::string_view text, char symbol) {
    // The view is given its length of 1 because a lone char has no terminator.
    return static_cast<float>(TextToDecimal(TextAfter(text, std::string_view(&symbol, 1))));
}

std::string DiscountCalculationText(const Program& program) {
    const AccountRecord& a = program.account;
    const char sym = CurrencySymbol(program.rates.currency);
    const double board = static_cast<double>(a.boardCharge);
    const double discount = static_cast<double>(a.discountAmount);
    // With 10 percent on a board charge of 80, a discount amount of 8 leaves a fee of 72.00. The
    // discount is the amount held in the account, not worked out again from the percentage.
    return FormatText(
        "%01.2f%% discount on board fees of %c%01.2f  = %c%01.2f\n\nBoarding fee would now be "
        "%c%01.2f",
        static_cast<double>(a.discountPercent), sym, board, sym, discount, sym,
        static_cast<double>(static_cast<float>(board - discount)));
}

bool RunNewDates(Program& program) {
    NewDatesLogic logic(program.currentStay);
    return RunDialog(program.desk(), new_dates_dialog::kId, logic) == new_dates_dialog::kRegister;
}

void ShowDiscountCalculation(Program& program) {
    DiscountLogic logic(DiscountCalculationText(program));
    RunDialog(program.desk(), discount_dialog::kId, logic);
}

}  // namespace pawlodge
