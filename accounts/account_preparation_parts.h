#pragma once
// The small pieces of "Account Preparation": the texts it shows and the
// companion dialogs it opens ("New Dates for Account", "Discount Calculation").

#include <string>
#include <string_view>

namespace pawlodge {

struct Program;
struct RateTable;

// "%d %s": the stay's days counting both ends and "days", or one less and
// "nights", after the rates' chargePerDay.
std::string StayLengthText(const RateTable& rates, std::string_view arrivalDate,
                           std::string_view departureDate);

// The decimal value of `text` after the first `symbol` in it (the dialog puts
// the currency symbol in front of an amount); of the whole text without one.
float AmountAfterSymbol(std::string_view text, char symbol);

// "%01.2f%% discount on board fees of %c%01.2f  = %c%01.2f\n\nBoarding fee
// would now be %c%01.2f" of the working account.
std::string DiscountCalculationText(const Program& program);

// "New Dates for Account" on the current stay: its two edits open with the
// stay's dates and "Register Change" copies them back, unchecked. True when
// the person registered the change.
bool RunNewDates(Program& program);

// "Discount Calculation" with DiscountCalculationText, until closed.
void ShowDiscountCalculation(Program& program);

}  // namespace pawlodge
