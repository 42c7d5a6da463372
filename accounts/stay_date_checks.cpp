/*
 * Passes a stay's dates to ValidateDate and turns the code it gives into a yes or no, with
 * program.pendingDates carrying the arrival over to the departure check.
 */
#include "accounts/stay_date_checks.h"

#include "accounts/issue_dialog_ids.h"
#include "app/state/program.h"
#include "clients/date_messages.h"
#include "store/dates.h"

namespace pawlodge {

namespace {

class LongStayLogic : public DialogLogic {
  public:
    void Press(Form& form, int id) override {
        if (id == long_stay_query::kRight || id == long_stay_query::kWrong) {
            form.Close(id);
        }
    }
};

int Validated(Program& program, const std::string& date, DateRole role) {
    // ValidateDate is handed a copy, so the caller's text cannot change.
    std::string text = date;
    return ValidateDate(text, false, role, CalendarYear(program.Now()), program.pendingDates);
}

bool IsShownError(int code) {
    // Depends on the error codes being consecutive; kDateStayTooLong must stay outside this range
    // or the long-stay question would never be reached.
    return code >= kDateYearWrong && code <= kDateBeforeArrival;
}

}  // namespace

bool ConfirmLongStay(Desk& desk) {
    LongStayLogic logic;
    return RunDialog(desk, long_stay_query::kId, logic) == long_stay_query::kRight;
}

bool CheckArrivalDate(Program& program, const std::string& arrivalDate) {
    const int code = Validated(program, arrivalDate, DateRole::Arrival);
    if (IsShownError(code)) {
        ShowApparentDateError(program.desk(), code, kArrivalDateName);
        return false;
    }
    return true;
}

bool CheckDepartureDate(Program& program, const std::string& departureDate) {
    const int code = Validated(program, departureDate, DateRole::Departure);
    if (IsShownError(code)) {
        ShowApparentDateError(program.desk(), code, kDepartureDateName);
        return false;
    }
    // A long stay is the one code that is neither good nor an error: the person's answer becomes
    // the result.
    if (code == kDateStayTooLong) {
        return ConfirmLongStay(program.desk());
    }
    return true;
}

}  // namespace pawlodge
