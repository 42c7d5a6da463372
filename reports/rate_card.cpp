/*
 * Builds the boarding price list on a print page and sends it to the printer. PrintCurrentRates
 * refreshes the program's rate table, has ComposeRateCard fill the page buffer kept in the
 * printing state, and only then starts the job that prints it. ComposeRateCard gets its price
 * lines from RateCardRow.
 */
#include "reports/rate_card.h"

#include "printing/print_job.h"
#include "reports/report_text.h"
#include "store/dates.h"

namespace pawlodge {

namespace {

constexpr std::string_view kRatesJobTitle = "Rates";
constexpr const char* kHeadingCode = "4b, 2, 0, 4, n, 000, A";
constexpr const char* kRowCode = "4, 2, 0, 4, n, 000, A";
constexpr std::size_t kPriceWidth = 17;

}  // namespace

std::string RateCardRow(const RateTable& rates, int stay) {
    std::string line =
        FormatText("%d. %s:       ", stay, rates.chargePerDay == 1 ? "Days" : "Nights");
    for (float rate : rates.presentRates) {
        std::string price =
            FormatText("%.02f", static_cast<double>(static_cast<float>(stay) * rate));
        // A stay of 3 at 8.50 gives "25.50", 5 characters, so 12 blanks follow. The test matters
        // because resize would cut digits off a longer price.
        if (price.size() < kPriceWidth) {
            price.resize(kPriceWidth, ' ');
        }
        line += price;
    }
    return line;
}

void ComposeRateCard(PrintPage& page, const RateTable& rates,
                     const EstablishmentRecord& establishment, std::string_view date) {
    ResetPrintPage(page);
    AppendPrintLine(page, kHeadingCode, " ");
    // A string_view need not end in a zero byte, so the date is copied into a string for %s.
    AppendPrintLine(page, kHeadingCode,
                    FormatText("                    %s Boarding rates as on %s",
                               establishment.establishmentName.c_str(), std::string(date).c_str()));
    AppendPrintLine(page, kHeadingCode, " ");
    AppendPrintLine(page, kHeadingCode,
                    "                    1 Cat           2 Cats           3 cats           4cats  "
                    "         5 Cats         6 Cats");
    AppendPrintLine(page, kHeadingCode, " ");
    for (int stay = 1; stay <= kRateCardRows; ++stay) {
        AppendPrintLine(page, kRowCode, RateCardRow(rates, stay));
    }
}

void PrintCurrentRates(Program& program) {
    const Loaded<RateTable> loaded = LoadRateTable(program.files, program.dataDirectory);
    if (loaded.ok()) {
        program.rates = loaded.record;
    }
    ComposeRateCard(program.printing.page, program.rates, program.establishment,
                    TextDateOf(program.Now()));
    PrintPageJob(program.printing, program.printer(), kRatesJobTitle,
                 NormalShowDialog(program.printing));
}

}  // namespace pawlodge
