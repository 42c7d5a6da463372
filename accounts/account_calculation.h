#pragma once
// The price of one stay: the days or nights charged, the board charge (split
// between the previous and present rates when the stay straddles the last rate
// change), discount, extras, credit, the standard extra, the balance and, for
// sterling, its euro equivalent. A pure function: it reads its inputs and fills
// the working account, and touches nothing else.
//
// Money is single precision as stored; each formula is worked in double from
// the stored operands and rounded once, to single precision, when its result
// is stored. Nothing is rounded to whole pence.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "store/account_records.h"
#include "store/establishment.h"
#include "store/rate_table.h"

namespace pawlodge {

inline constexpr std::string_view kNoCatsText = "No Cats have been entered!";
inline constexpr std::string_view kNoCatsCaption = "Names no Ticked";

// What the account dialog holds when the stay is priced.
struct AccountInputs {
    std::array<bool, AccountRecord::kCats> catTicked{};        // boxes 109..114
    std::array<std::string, AccountRecord::kCats> catNames{};  // the client's catName
    std::string arrivalDate;                                   // the stay's, "dd/mm/yy"
    std::string departureDate;                                 // the stay's, "dd/mm/yy"
    std::string extrasText;                                    // descriptions, edits 103, 104, 105
    std::string creditText;
    std::string discountText;
    std::string extrasAmount;     // edit 106, as typed
    std::string creditAmount;     // edit 107; may begin with a pound sign
    std::string discountPercent;  // edit 108
    std::string receiptNumber;    // edit 131
    bool omitTopSheet = false;    // box 133
    bool omitCopy = false;        // box 134
    bool standardExtraCharged = false;
    float currentStandardExtraAmount = 0.0f;
};

enum class CalculationStatus {
    Priced,
    NoCatsTicked,  // only the cat fields and the arrival date were filled
};

struct AccountCalculation {
    CalculationStatus status = CalculationStatus::NoCatsTicked;
    // The client record's visitIn and visitOut (when priced).
    std::string visitIn;
    std::string visitOut;

    bool priced() const { return status == CalculationStatus::Priced; }
};

// Fills the working account from the inputs, the rates and the exchange rate.
//
// A stay is split when its arrival (noon of the day) lies before
// `ratesChangedAt` and the previous and present rates for its number of cats
// differ: the days before the changeover date (the local calendar date of the
// change) at the previous rate, the rest at the present rate. A stay that
// begins before the change but also ends before the changeover date never
// reached the present rates: it is charged whole at the previous rate
// (`newRate` then holds the previous rate, `oldRate` 0.0).
//
// For sterling `euroEquivalent` is the balance in euros and `euroPenceWhole`
// the exchange rate cut to whole pence; with no exchange rate set (0.0) both
// are 0. For other currencies the two fields are left as they are.
AccountCalculation CalculateAccount(const AccountInputs& inputs, const RateTable& rates,
                                    const EuroRate& euroRate, AccountRecord& account);

// The changeover date of a rate change made at `ratesChangedAt`: its local
// calendar date as "dd/mm/yy".
std::string RateChangeoverDate(std::int32_t ratesChangedAt);

// What the account's balance line gets after the amount: five blanks and the
// balance in euros, "     (\x80%.2f)", when the currency is sterling and euros
// are to be shown; empty otherwise, and also when no exchange rate is set, so
// that no made-up figure is printed.
std::string EuroBalanceSuffix(const RateTable& rates, const EuroRate& euroRate, float finalBalance);

}  // namespace pawlodge
