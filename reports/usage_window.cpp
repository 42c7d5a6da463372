/*
 * Turns the usage table into the caption and the text lines of the result window. UsageWindowLines
 * always begins with the cash total, then stops, explains that nothing was recorded, or adds
 * client lines worded by RowLine. Client details are fetched only for rows that are shown.
 */
#include "reports/usage_window.h"

#include "reports/report_text.h"

namespace pawlodge {

namespace {

std::string RowLine(int number, float amount, const UsageClient& client,
                    const UsageOptions& options) {
    const char* first = client.firstName.c_str();
    const char* surname = client.surname.c_str();
    const char* cats = client.catNames.c_str();
    if (options.usageOrder == 1) {
        const double money = amount;
        return options.includeCatNames
                   ? FormatText("\t%d.    \xA3 %.02f\t%s  %s {%s}", number, money, first, surname,
                                cats)
                   : FormatText("\t%d.    \xA3 %.02f\t%s  %s", number, money, first, surname);
    }
    // As in the printed report, one is added to the nights: a sum of 2 shows as 3.
    const int days = static_cast<int>(amount) + 1;
    return options.includeCatNames
               ? FormatText("\t%d.    Days Boarding = %d\t%s  %s [%s}", number, days, first,
                            surname, cats)
               : FormatText("\t%d.    Days Boarding = %d\t%s  %s", number, days, first, surname);
}

}  // namespace

std::string UsageWindowCaption(const UsageOptions& options) {
    const char* format =
        options.usageOrder == 1 ? "Financial Summary (%s to %s)" : "Days Use Summary (%s to %s)";
    return FormatText(format, options.periodStartText.c_str(), options.periodEndText.c_str());
}

std::vector<std::string> UsageWindowLines(const UsageTable& table, const UsageOptions& options,
                                          UsageClients& clients) {
    std::vector<std::string> lines;
    lines.emplace_back(" ");
    lines.push_back(FormatText("\tCash total for the period = \xA3%01.2f",
                               static_cast<double>(table.cashTotal)));
    lines.emplace_back(" ");
    // Applies in both orders here, while the printed report heeds this option for cash only.
    if (options.showOnlyTotals) {
        return lines;
    }
    if (table.usageLast < 0) {
        // Ten blank lines set the message apart from the total above it.
        lines.insert(lines.end(), 10, " ");
        lines.emplace_back("  There are No accounts recorded for the period:");
        lines.push_back(FormatText("            %s to %s", options.periodStartText.c_str(),
                                   options.periodEndText.c_str()));
        return lines;
    }
    int number = 0;
    for (int r = 0; r <= table.usageLast && r < UsageTable::kRows; ++r) {
        const auto i = static_cast<std::size_t>(r);
        const float amount = table.usageAmount[i];
        // Sums below 1 are skipped, and so is a NaN, because the comparison is negated. The
        // printed report drops only sums of exactly 0, so a client with 0.50 is numbered there but
        // not here.
        if (!(amount >= 1.0f)) {
            continue;
        }
        ++number;
        lines.push_back(RowLine(number, amount, clients.At(table.usagePosition[i]), options));
    }
    return lines;
}

}  // namespace pawlodge
