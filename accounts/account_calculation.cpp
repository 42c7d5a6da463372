/*
 * Prices a stay and writes each result into the caller's account record. CalculateAccount packs
 * the ticked cats first, since their count picks the rate. PriceBoard then reads the two dates
 * from the record and charges the stay whole or in two parts around the rate change. The discount
 * is taken from that board charge, extras and credit complete the balance, and the euro figures
 * come last because they need it finished. EuroBalanceSuffix stands apart and turns a finished
 * balance into printable text.
 */
#include "accounts/account_calculation.h"

#include <cmath>
#include <cstdint>

#include "store/dates.h"
#include "store/format_text.h"
#include "store/text_helpers.h"

namespace pawlodge {

namespace {

constexpr double kDiscountFactor = 0.01;  // percent to fraction
constexpr double kPencePerPound = 100.0;
constexpr std::string_view kPoundSign = "\xA3";

// A result worked in double, stored once as single precision.
float Stored(double value) {
    return static_cast<float>(value);
}

float Decimal(std::string_view text) {
    return Stored(TextToDecimal(text));
}

// Cut toward zero to a whole number, kept within the range of the stored field.
std::int32_t Truncated(double value) {
    // A comparison with NaN is false, so the negated test catches it too: NaN gives 0, while -3e9
    // gives INT32_MIN.
    if (!(value > -2147483648.0)) {  // also NaN
        return value < 0.0 ? INT32_MIN : 0;
    }
    // Converting a double outside the 32-bit range is undefined in C++, so both ends are dealt
    // with before the cast.
    if (value >= 2147483647.0) {
        return INT32_MAX;
    }
    return static_cast<std::int32_t>(std::trunc(value));
}

// The credit amount may be typed with a pound sign in front: the number is
// read after the first one.
float CreditValue(std::string_view text) {
    return Decimal(TextAfter(text, kPoundSign));
}

// Moves the ticked names to the front without gaps, catsBoarded being both the next free place and
// the final count. With boxes 0 and 2 ticked, their names go to places 0 and 1. Places past the
// count keep their old text, so readers must stop at catsBoarded.
void PackBoardedCats(const AccountInputs& inputs, AccountRecord& account) {
    account.catsBoarded = 0;
    account.omitTopSheet = 0;
    account.omitCopy = 0;
    for (int i = 0; i < AccountRecord::kCats; ++i) {
        if (inputs.catTicked[i]) {
            account.boardedCatNames[account.catsBoarded] = inputs.catNames[i];
            ++account.catsBoarded;
            account.catNotBoarded[i] = 0;
        } else {
            account.catNotBoarded[i] = 1;
        }
    }
}

void PriceSplitStay(const RateTable& rates, int rateIndex, const std::string& changeover,
                    AccountRecord& account) {
    const float previous = rates.previousRates[rateIndex];
    const float present = rates.presentRates[rateIndex];
    account.oldRateEndDate = changeover;
    account.newRateStartDate = changeover;
    // The changeover day belongs to the new rate, so it is taken off here. Arriving on the 1st,
    // changing on the 4th and leaving on the 6th gives 4 - 1 = 3 old days and 3 new ones.
    account.oldRateDays = StayDays(account.arrivalDate, changeover) - 1;
    account.newRateDays = StayDays(changeover, account.departureDate);
    // Charged by the night, the day of departure is not counted. It always falls in the new part,
    // which becomes 0 when the cats leave on the changeover day itself.
    if (rates.chargePerDay == 0) {
        account.newRateDays -= 1;
    }
    account.oldRateCharge =
        Stored(static_cast<double>(account.oldRateDays) * static_cast<double>(previous));
    account.newRateCharge =
        Stored(static_cast<double>(account.newRateDays) * static_cast<double>(present));
    // Adds the two charges as stored, so the total agrees with the parts kept in the record.
    account.boardCharge = Stored(static_cast<double>(account.oldRateCharge) +
                                 static_cast<double>(account.newRateCharge));
    account.oldRate = previous;
    account.newRate = present;
    account.totalDays = account.oldRateDays + account.newRateDays;
}

// Zeroes the old-rate fields because the record may hold an earlier split, and the printed pages
// take oldRateDays above 0 as the sign of one. The changeover dates are not cleared.
void PriceWholeStay(const RateTable& rates, float rate, AccountRecord& account) {
    account.oldRate = 0.0f;
    account.oldRateDays = 0;
    account.newRateDays = 0;
    account.oldRateCharge = 0.0f;
    account.newRateCharge = 0.0f;
    account.totalDays = StayDays(account.arrivalDate, account.departureDate);
    if (rates.chargePerDay == 0) {
        account.totalDays -= 1;
    }
    account.newRate = rate;
    account.boardCharge =
        Stored(static_cast<double>(account.totalDays) * static_cast<double>(account.newRate));
}

// Needs at least one cat, as cats - 1 indexes the rate tables; CalculateAccount returns before
// this call when none is ticked.
void PriceBoard(const RateTable& rates, int cats, AccountRecord& account) {
    const int rateIndex = cats - 1;
    const DateValue arrival = DateValueOf(account.arrivalDate);
    const bool straddlesChange = arrival < rates.ratesChangedAt &&
                                 rates.previousRates[rateIndex] != rates.presentRates[rateIndex];
    if (!straddlesChange) {
        PriceWholeStay(rates, rates.presentRates[rateIndex], account);
        return;
    }
    const std::string changeover = RateChangeoverDate(rates.ratesChangedAt);
    // With a change on the 10th, a stay from the 5th to the 8th ends here; one leaving on the 10th
    // still goes on to the split.
    if (StayDays(changeover, account.departureDate) < 1) {
        // Left before the changeover date: no day of it at the present rates.
        PriceWholeStay(rates, rates.previousRates[rateIndex], account);
        return;
    }
    PriceSplitStay(rates, rateIndex, changeover, account);
}

}  // namespace

std::string RateChangeoverDate(std::int32_t ratesChangedAt) {
    return TextDateOf(ratesChangedAt);
}

AccountCalculation CalculateAccount(const AccountInputs& inputs, const RateTable& rates,
                                    const EuroRate& euroRate, AccountRecord& account) {
    AccountCalculation result;
    PackBoardedCats(inputs, account);
    account.arrivalDate = inputs.arrivalDate;
    if (account.catsBoarded == 0) {
        result.status = CalculationStatus::NoCatsTicked;
        return result;
    }
    result.visitIn = account.arrivalDate;
    account.departureDate = inputs.departureDate;
    result.visitOut = account.departureDate;

    // Both dates must already be in the account, since the pricing reads them from there and not
    // from the inputs.
    PriceBoard(rates, account.catsBoarded, account);

    account.currencySymbol = CurrencySymbol(rates.currency);
    account.extrasText = inputs.extrasText;
    account.creditText = inputs.creditText;
    account.discountText = inputs.discountText;
    account.extrasAmount = Decimal(inputs.extrasAmount);
    account.accountNumber = TextToInteger(inputs.receiptNumber);
    account.creditAmount = CreditValue(inputs.creditAmount);
    account.discountPercent = Decimal(inputs.discountPercent);
    account.omitCopy = inputs.omitCopy ? 1 : 0;
    account.omitTopSheet = inputs.omitTopSheet ? 1 : 0;

    const double board = account.boardCharge;
    // The percentage applies to board alone: 10 percent of 80.00 is 8.00, whatever the extras and
    // credit are.
    account.discountAmount =
        Stored(kDiscountFactor * static_cast<double>(account.discountPercent) * board);
    account.netBoard = Stored(board - static_cast<double>(account.discountAmount));
    account.finalBalance = Stored(board - static_cast<double>(account.discountAmount) +
                                  static_cast<double>(account.extrasAmount) -
                                  static_cast<double>(account.creditAmount));
    // Added to the balance after that was rounded to single precision. StoredStandardExtra in
    // account_pages.cpp gets the amount back by undoing this step, so the two must change
    // together.
    if (inputs.standardExtraCharged) {
        account.finalBalance = Stored(static_cast<double>(inputs.currentStandardExtraAmount) +
                                      static_cast<double>(account.finalBalance));
    }
    if (rates.currency == kCurrencySterling) {
        const double pence = euroRate.euroInPence;
        // Pounds become pence, then euros: 170.00 at 85 pence to the euro is 17000 / 85 = 200.00.
        account.euroEquivalent =
            pence == 0.0
                ? 0.0f
                : Stored(static_cast<double>(account.finalBalance) * kPencePerPound / pence);
        account.euroPenceWhole = Truncated(pence);
    }
    result.status = CalculationStatus::Priced;
    return result;
}

std::string EuroBalanceSuffix(const RateTable& rates, const EuroRate& euroRate,
                              float finalBalance) {
    if (rates.currency != kCurrencySterling || euroRate.showEuros == 0 ||
        euroRate.euroInPence == 0.0f) {
        return {};
    }
    const double euros = static_cast<double>(finalBalance) * kPencePerPound /
                         static_cast<double>(euroRate.euroInPence);
    return FormatText("     (%c%.2f)", '\x80', euros);
}

}  // namespace pawlodge
