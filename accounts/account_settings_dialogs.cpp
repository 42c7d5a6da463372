/*
 * Runs four small dialogs on one pattern: a Run function builds the dialog's logic on the stack
 * and passes it to RunDialog, Open fills the form from the Program, and Store copies the form back
 * into the Program and saves the record it belongs to. The standard extra and the account note
 * share one rate table, which is saved whole, so both Store methods refresh the table before
 * changing their own fields. The euro rate and the receipt number are saved straight from memory.
 */
#include "accounts/account_settings_dialogs.h"

#include <string>

#include "accounts/account_dialog_ids.h"
#include "accounts/setting_dialog.h"
#include "app/state/program.h"
#include "help/help_titles.h"
#include "store/format_text.h"
#include "store/text_helpers.h"

namespace pawlodge {

namespace {

std::string TwoDecimals(float value) {
    return FormatText("%.2f", static_cast<double>(value));
}

// The rates as stored now, so that a change made by another dialog is kept.
void ReloadRates(Program& program) {
    const Loaded<RateTable> loaded = LoadRateTable(program.files, program.dataDirectory);
    // If the load fails, the rates in memory stay as they are, and the caller goes on to change
    // and save those.
    if (loaded.ok()) {
        program.rates = loaded.record;
    }
}

class EuroRateDialog : public SettingDialog {
  public:
    using SettingDialog::SettingDialog;

    void Open(Form& form) override {
        using namespace euro_rate_dialog;
        form.SetText(kRate, TwoDecimals(program_.euroRate.euroInPence));
        form.SetTicked(kShowEuros, program_.euroRate.showEuros != 0);
    }

  private:
    void Store(Form& form) override {
        using namespace euro_rate_dialog;
        EuroRate& rate = program_.euroRate;
        // The text is cut to kRateLimit characters before it is converted, whatever length the
        // edit box let through.
        rate.euroInPence =
            static_cast<float>(TextToDecimal(form.Text(kRate).substr(0, kRateLimit)));
        rate.showEuros = form.IsTicked(kShowEuros) ? 1 : 0;
        SaveEuroRate(program_.files, program_.dataDirectory, rate);
    }
};

class ReceiptNumberDialog : public SettingDialog {
  public:
    using SettingDialog::SettingDialog;

    void Open(Form& form) override {
        using namespace receipt_number_dialog;
        const std::int32_t last = program_.clientIndex.lastAccountNumber;
        // The index keeps the last number used, while the form shows the next one: 1041 stored is
        // shown as 1042. A stored 0 counts as no number yet and offers 1000. The sum is done in 64
        // bits because adding 1 to the largest 32-bit value would overflow.
        form.SetText(kNumber, last != 0 ? std::to_string(std::int64_t{last} + 1) : "1000");
    }

  private:
    void Store(Form& form) override {
        using namespace receipt_number_dialog;
        const int first = TextToInteger(form.Text(kNumber).substr(0, kNumberLimit));
        // The reverse of Open: typing 1000 stores 999, so that 1000 is the next number.
        program_.clientIndex.lastAccountNumber = first - 1;
        SaveClientIndex(program_.files, program_.dataDirectory, program_.clientIndex);
    }
};

class StandardExtraDialog : public SettingDialog {
  public:
    using SettingDialog::SettingDialog;

    void Open(Form& form) override {
        using namespace standard_extra_dialog;
        const RateTable& rates = program_.rates;
        form.SetText(kName, rates.standardExtraName);
        // An amount of 0 leaves the box untouched instead of showing "0.00".
        if (rates.standardExtraAmount > 0.0f) {
            form.SetText(kAmount, TwoDecimals(rates.standardExtraAmount));
        }
    }

  private:
    void Store(Form& form) override {
        using namespace standard_extra_dialog;
        const std::string name = form.Text(kName).substr(0, kLimit);
        const std::string amount = form.Text(kAmount).substr(0, kLimit);
        // The reload must come before the assignments, because it replaces the whole of
        // program_.rates and would wipe out a name or amount set earlier.
        ReloadRates(program_);
        program_.rates.standardExtraName = name;
        program_.rates.standardExtraAmount = static_cast<float>(TextToDecimal(amount));
        SaveRateTable(program_.files, program_.dataDirectory, program_.rates);
    }
    std::string_view Help() const override { return kHelpStandardExtras; }
};

class AccountNoteDialog : public SettingDialog {
  public:
    using SettingDialog::SettingDialog;

    void Open(Form& form) override {
        form.SetText(account_note_dialog::kNote, program_.rates.accountNote);
    }

  private:
    void Store(Form& form) override {
        using namespace account_note_dialog;
        const std::string note = form.Text(kNote).substr(0, kNoteLimit);
        // As with the standard extra, the note is assigned after the reload, or the stored note
        // would overwrite it.
        ReloadRates(program_);
        program_.rates.accountNote = note;
        SaveRateTable(program_.files, program_.dataDirectory, program_.rates);
    }
};

}  // namespace

int RunEuroRateDialog(Program& program) {
    EuroRateDialog logic(program);
    return RunDialog(program.desk(), euro_rate_dialog::kId, logic);
}

int RunReceiptNumberDialog(Program& program) {
    ReceiptNumberDialog logic(program);
    return RunDialog(program.desk(), receipt_number_dialog::kId, logic);
}

int RunStandardExtraDialog(Program& program) {
    StandardExtraDialog logic(program);
    return RunDialog(program.desk(), standard_extra_dialog::kId, logic);
}

int RunAccountNoteDialog(Program& program) {
    AccountNoteDialog logic(program);
    return RunDialog(program.desk(), account_note_dialog::kId, logic);
}

// IssueAccount uses the result as the starting value of standardExtraCharged; a name with an
// amount of 0 is enough.
bool StandardExtraDefined(const RateTable& rates) {
    return !rates.standardExtraName.empty() || rates.standardExtraAmount > 0.0f;
}

}  // namespace pawlodge
