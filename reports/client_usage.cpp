/*
 * Runs the client usage report from the choice of period to the printed pages. The period dialog
 * checks the input and leaves it in program.usageOptions; the scan for the chosen order then fills
 * program.usageTable, and the result window and the printed report both work from these.
 * Cancelling the first dialog ends the run before anything is scanned.
 */
#include "reports/client_usage.h"

#include <string>

#include "clients/date_messages.h"
#include "reports/report_ids.h"
#include "reports/report_text.h"
#include "reports/usage_clients.h"
#include "reports/usage_report.h"
#include "reports/usage_scan.h"
#include "reports/usage_window.h"
#include "store/dates.h"

namespace pawlodge {

namespace {

// Works directly on program.usageOptions, so choices accepted here are still there for the scan,
// the window and the report after the dialog is gone.
class UsagePeriodDialog : public DialogLogic {
  public:
    explicit UsagePeriodDialog(Program& program) : program_(program) {}

    void Open(Form& form) override {
        using namespace usage_period;
        form.SetTicked(kByCash, true);
        form.SetText(kEndDate, TextDateOf(program_.Now()));
        form.SetTicked(kIncludeCatNames, true);
        form.SetText(kStartDate, "");
    }

    // Changes only which choices are visible; the ticks themselves are read in Accept. The totals
    // choice is shown for the cash order and hidden for the days order.
    void Click(Form& form, int id) override {
        using namespace usage_period;
        if (id == kByCash) {
            form.Show(kOnlyTotals, true);
        } else if (id == kByDays) {
            form.Show(kOnlyTotals, false);
        } else if (id == kOnlyTotals) {
            form.Show(kIncludeCatNames, false);
        }
    }

    void Press(Form& form, int id) override {
        if (id == kIdOk) {
            // A refused period leaves the dialog open, with the user's entries still in the form.
            if (Accept(form)) {
                form.Close(kIdOk);
            }
        } else if (id == kIdCancel) {
            form.Close(kIdCancel);
        }
    }

  private:
    // The choices, then the two dates in order; the first date that fails
    // keeps the dialog open.
    bool Accept(Form& form) {
        using namespace usage_period;
        UsageOptions& options = program_.usageOptions;
        // Order 2 needs the days choice ticked and the cash choice not ticked; every other
        // combination gives order 1.
        options.usageOrder = form.IsTicked(kByDays) && !form.IsTicked(kByCash) ? 2 : 1;
        options.includeCatNames = form.IsTicked(kIncludeCatNames);
        options.showOnlyTotals = form.IsTicked(kOnlyTotals);
        const int year = CalendarYear(program_.Now());
        std::string start = form.Text(kStartDate).substr(0, kDateLimit);
        int code = ValidateDate(start, true, DateRole::Other, year, program_.pendingDates);
        // Stored before the code is tested, so the text of a refused date is kept in the options
        // too.
        options.periodStartText = start;
        if (code != kDateValid) {
            ShowApparentDateError(program_.desk(), code, kArrivalDateName);
            return false;
        }
        std::string end = form.Text(kEndDate).substr(0, kDateLimit);
        code = ValidateDate(end, true, DateRole::Other, year, program_.pendingDates);
        options.periodEndText = end;
        if (code != kDateValid) {
            ShowApparentDateError(program_.desk(), code, kDepartureDateName);
            return false;
        }
        // The texts are turned into date values only after both have passed, because the order
        // check below compares values and not text.
        options.periodStart = DateValueOf(start);
        options.periodEnd = DateValueOf(end);
        // Equal dates pass, which gives a period that starts and ends on the same date; only a
        // start later than the end is refused.
        if (options.periodStart > options.periodEnd) {
            ShowApparentDateError(program_.desk(), kDateWrongDates, kDepartureDateName);
            return false;
        }
        return true;
    }

    Program& program_;
};

// Holds references only, so the program and the clients object must outlive the window.
class UsageResultWindow : public DialogLogic {
  public:
    UsageResultWindow(Program& program, UsageClients& clients)
        : program_(program), clients_(clients) {}

    void Open(Form& form) override {
        form.SetTitle(UsageWindowCaption(program_.usageOptions));
        form.SetLines(usage_result::kList,
                      UsageWindowLines(program_.usageTable, program_.usageOptions, clients_));
    }

    // The id passed to Close tells RunClientUsage whether to print; other ids leave the window
    // open.
    void Press(Form& form, int id) override {
        if (id == usage_result::kPrint || id == kIdCancel) {
            form.Close(id);
        }
    }

  private:
    Program& program_;
    UsageClients& clients_;
};

}  // namespace

void RunClientUsage(Program& program) {
    UsagePeriodDialog period(program);
    if (RunDialog(program.desk(), usage_period::kId, period) != kIdOk) {
        return;
    }
    const UsageOptions& options = program.usageOptions;
    // Order 1 takes the financial scan and order 2 the days scan. The table must be filled before
    // the window opens, since Open builds its lines from it.
    program.usageTable =
        options.usageOrder == 1
            ? ScanFinancialUsage(program.files, program.dataDirectory, program.clientIndex,
                                 options.periodStart, options.periodEnd)
            : ScanDaysUsage(program.files, program.dataDirectory, program.clientIndex,
                            options.periodStart, options.periodEnd);
    // One object serves both the window and the report, so it is created here and not inside the
    // window.
    UsageClients clients(program.files, program.dataDirectory, program.clientIndex);
    UsageResultWindow window(program, clients);
    if (RunDialog(program.desk(), usage_result::kId, window) == usage_result::kPrint) {
        PrintUsageReport(program, clients);
    }
}

}  // namespace pawlodge
