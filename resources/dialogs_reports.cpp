// The dialogs of the reports: client usage, cat names, inactive clients and
// the address export.
#include <string>
#include <utility>

#include "reports/report_ids.h"
#include "resources/dialogs.h"
#include "ui/desk.h"

namespace pawlodge {

namespace {

// Several controls of one dialog may share this value, so it can't be used to look one up. A label
// the program has to find needs an id of its own, as kResult has in InactiveClients.
constexpr int kStatic = -1;  // a static text the program never addresses

// The using directive stays inside the function because the report namespaces repeat names: each
// has a kId, and kList and kPrint occur in two. At file level those names would be ambiguous.
DialogTemplate UsagePeriod() {
    using namespace usage_period;
    return {kId,
            "Client Usage",
            {
                Label(kStatic, "Between Dates (dd/mm/yy)", 0, 0, 2),
                Label(kStatic, "Start Date", 1, 0),
                Wide(Edit(kStartDate, kDateLimit, 1, 1), 60),
                Label(kStatic, "End Date", 2, 0),
                Wide(Edit(kEndDate, kDateLimit, 2, 1), 60),
                Radio(kByCash, "Order by Cash", 1, 3, 0),
                Radio(kByDays, "Order by Days", 1, 3, 1),
                Check(kIncludeCatNames, "Include Cat names in list", 4, 0, 2),
                Check(kOnlyTotals, "Show only Totals", 5, 0, 2),
                Button(kIdOk, "OK", 6, 0),
                Button(kIdCancel, "Cancel", 6, 1),
                Disabled(Button(kIdHelp, "Help", 6, 2)),
            }};
}

// The list fills rows 0 to 15, which is why the buttons start at row 16. A change of its height
// has to move them too.
DialogTemplate UsageResult() {
    using namespace usage_result;
    return {kId,
            "Client Usage Summary",
            {
                Wide(List(kList, 0, 0, 16, 3, {40, 90, 140, 180, 400}), 460),
                Button(kPrint, "Print", 16, 0),
                Button(kIdCancel, "Close", 16, 1),
                Disabled(Button(kIdHelp, "Help", 16, 2)),
            }};
}

DialogTemplate PopularNames() {
    using namespace popular_names;
    return {kId,
            "Most Popular Names",
            {
                Wide(List(kList, 0, 0, 16, 3), 220),
                Button(kPrint, "Print", 16, 0),
                Button(kIdCancel, "Close", 16, 1),
                Button(kFileTheList, "File the List", 16, 2),
            }};
}

// The samples are fixed text, one radio beside each in column 1. The doubled backslash shows as
// c\o.
DialogTemplate AddressFormat() {
    using namespace address_format;
    return {kId,
            "Address Format",
            {
                Label(kStatic, "Which form should the addresses take?", 0, 0, 2),
                Wide(Label(kStatic, "Mrs Jane Smith\n12 Any Street\nSometown", 1, 0), 140),
                Radio(kNameFirst, "This style", 1, 1, 1),
                Wide(Label(kStatic, "Tiddles, Snowy\nc\\o Mrs Jane Smith\n12 Any Street\nSometown",
                           2, 0),
                     140),
                Radio(kCatsFirst, "This style", 1, 2, 1),
                Button(kIdOk, "OK", 3, 0),
                Button(kIdCancel, "Cancel", 3, 1),
            }};
}

DialogTemplate InactiveClients() {
    using namespace inactive_clients;
    // Edit takes no initial text, so the control is built first, given its date pattern, and only
    // then widened and placed in the list.
    ControlTemplate date = Edit(kDate, kDateLimit, 1, 0);
    date.text = "dd/mm/yy";
    return {kId,
            "Inactive Clients",
            {
                Wide(Label(kStatic,
                           "Enter date which, if clients have not been since then, makes them "
                           "'Inactive'",
                           0, 0, 3),
                     240),
                Wide(date, 60),
                Wide(Label(kResult, "", 2, 0, 3), 240),
                Button(kIdOk, "OK", 3, 0),
                Button(kIdCancel, "Close", 3, 1),
                Button(kIdHelp, "Help", 3, 2),
            }};
}

}  // namespace

// Appends in this order and leaves what is already in the vector alone. A second call on the same
// vector would add every dialog again under the same ids.
void AddReportDialogs(std::vector<DialogTemplate>& out) {
    out.push_back(UsagePeriod());
    out.push_back(UsageResult());
    out.push_back(PopularNames());
    out.push_back(AddressFormat());
    out.push_back(InactiveClients());
}

}  // namespace pawlodge
