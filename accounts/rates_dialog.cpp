/*
 * Lets the person edit the board rates and saves them on OK. Open loads the stored table into
 * program.rates and fills the form from it; the Press inherited from SettingDialog calls Store on
 * OK, which writes the form back into the same table and saves it. Because the table is untouched
 * between the two, Store still finds the old present rates there and can keep them as the previous
 * ones.
 */
#include "accounts/rates_dialog.h"

#include <array>
#include <string>

#include "accounts/account_dialog_ids.h"
#include "accounts/local_time_text.h"
#include "accounts/setting_dialog.h"
#include "app/state/program.h"
#include "help/help_titles.h"
#include "store/format_text.h"
#include "store/text_helpers.h"

namespace pawlodge {

namespace {

using namespace rates_dialog;

// In the order of `currency` 0..3.
constexpr std::array<int, 4> kCurrencyRadios = {kEuros, kDollars, kSterling, kOther};

std::string Money(float value) {
    return FormatText("%.2f", static_cast<double>(value));
}

class RatesDialog : public SettingDialog {
  public:
    using SettingDialog::SettingDialog;

    void Open(Form& form) override {
        form.SetText(kNowLine, "Today: " + TimeAndDateText(program_.Now()));
        RateTable& rates = program_.rates;
        const Loaded<RateTable> loaded = LoadRateTable(program_.files, program_.dataDirectory);
        // When the file cannot be loaded, the form shows the rates the program already holds.
        if (loaded.ok()) {
            rates = loaded.record;
        }
        form.SetText(kChangedLine, "'Previous' set: at " + TimeOnDateText(rates.ratesChangedAt));
        for (int i = 0; i < RateTable::kRates; ++i) {
            form.SetText(PresentRate(i), Money(rates.presentRates[i]));
            form.SetText(PreviousRate(i), Money(rates.previousRates[i]));
        }
        // The stored value is used as an index, so one outside 0..3 ticks no currency at all.
        if (rates.currency >= 0 && rates.currency < static_cast<int>(kCurrencyRadios.size())) {
            form.SetTicked(kCurrencyRadios[rates.currency], true);
        }
        // "No" is the preset answer, so the previous rates are replaced on request and not by a
        // plain OK.
        form.SetTicked(kUpdateNo, true);
        form.SetTicked(rates.chargePerDay == 1 ? kPerDay : kPerNight, true);
    }

  private:
    // The order of these steps matters: "Yes" keeps the rates held before the
    // dialog as the previous ones, and the first save of a data set gives
    // previous rates equal to the new present ones.
    void Store(Form& form) override {
        RateTable& rates = program_.rates;
        const auto now = static_cast<std::int32_t>(program_.Now());
        const bool newRatePeriod = form.IsTicked(kUpdateYes);
        if (newRatePeriod) {
            rates.ratesChangedAt = now;
        }
        rates.chargePerDay = form.IsTicked(kPerDay) ? 1 : 0;
        if (newRatePeriod) {
            // This has to precede the loop that overwrites presentRates. With 5.00 present, 4.50
            // previous and 5.50 typed, "Yes" gives 5.50 and 5.00, while "No" gives 5.50 and leaves
            // 4.50.
            rates.previousRates = rates.presentRates;
        }
        for (int i = 0; i < RateTable::kRates; ++i) {
            const std::string typed = form.Text(PresentRate(i)).substr(0, kRateReadLimit);
            rates.presentRates[i] = static_cast<float>(TextToDecimal(typed));
        }
        // A first previous rate of zero is taken to mean that none were ever set, and the whole
        // array is then filled, not just that entry.
        if (rates.previousRates[0] == 0.0f) {
            rates.previousRates = rates.presentRates;
        }
        // If no radio is ticked, the currency keeps its earlier value.
        for (std::size_t c = 0; c < kCurrencyRadios.size(); ++c) {
            if (form.IsTicked(kCurrencyRadios[c])) {
                rates.currency = static_cast<std::int32_t>(c);
                break;
            }
        }
        SaveRateTable(program_.files, program_.dataDirectory, rates);
    }
    std::string_view Help() const override { return kHelpRates; }
};

}  // namespace

int RunRatesDialog(Program& program) {
    RatesDialog logic(program);
    return RunDialog(program.desk(), kId, logic);
}

}  // namespace pawlodge
