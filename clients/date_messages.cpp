/*
 * Turns a date-check code into its message and shows it in a box with the name of the date
 * concerned. ShowApparentDateError looks the message up, hands both texts to a dialog logic object
 * and runs the dialog with it.
 */
#include "clients/date_messages.h"

#include <array>
#include <string>

namespace pawlodge {

namespace {

// The order is fixed by the codes: code 8 reads index 7, the suspicious birth date.
constexpr std::array<std::string_view, 9> kMessages = {
    "The entry for Year seems wrong!",
    "The date does not exist in that month !",
    "No such month!",
    "No such year!",
    "The year is backdated",
    "Departing/Starting before arrival!",
    "More than 3 weeks?",
    "Suspicious Date of Birth",
    "You seem to have entered wrong dates\nPlease check and try again",
};

class ApparentDateErrorLogic : public DialogLogic {
  public:
    ApparentDateErrorLogic(std::string_view message, std::string_view dateName)
        : message_(message), dateName_(dateName) {}
    void Open(Form& form) override {
        form.SetText(kApparentDateErrorMessageId, message_);
        form.SetText(kApparentDateErrorFieldId, dateName_);
    }
    // Whichever control is pressed closes the box, with its id passed on to Close.
    void Press(Form& form, int id) override { form.Close(id); }

  private:
    std::string message_;
    std::string dateName_;
};

}  // namespace

std::string_view DateCheckMessage(int code) {
    // Checked before the subtraction, since code 0 would otherwise become a huge index.
    if (code < 1 || code > static_cast<int>(kMessages.size())) {
        return {};
    }
    return kMessages[static_cast<std::size_t>(code - 1)];
}

void ShowApparentDateError(Desk& desk, int code, std::string_view dateName) {
    ApparentDateErrorLogic logic(DateCheckMessage(code), dateName);
    RunDialog(desk, kApparentDateErrorDialogId, logic);
}

}  // namespace pawlodge
