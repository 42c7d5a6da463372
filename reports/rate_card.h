#pragma once
// Print Jobs, "Print Current rates": the rate card for 1 to 21 days (or
// nights) and 1 to 6 cats, printed as the job "Rates".

#include <string>
#include <string_view>

#include "app/state/program.h"
#include "printing/print_page.h"
#include "store/establishment.h"
#include "store/rate_table.h"

namespace pawlodge {

inline constexpr int kRateCardRows = 21;

// Row `stay` (1..21): "%d. %s:       " with "Days" or "Nights", then the
// price of that stay for 1..6 cats, each "%.02f" padded to 17 characters.
std::string RateCardRow(const RateTable& rates, int stay);

// The whole card on an emptied page buffer; `date` is today's "dd/mm/yy".
void ComposeRateCard(PrintPage& page, const RateTable& rates,
                     const EstablishmentRecord& establishment, std::string_view date);

// Reads the rates file afresh (kept as it was when it does not read), then
// prints the card, with the print dialog unless PrintDialogMode is 0.
void PrintCurrentRates(Program& program);

}  // namespace pawlodge
