/*
 * Gives the Setup dialogs their common button handling; OK runs Store while the form is still
 * open, so its fields can be read.
 */
#include "accounts/setting_dialog.h"

#include "app/state/program.h"
#include "help/help_dialogs.h"

namespace pawlodge {

void SettingDialog::Press(Form& form, int id) {
    if (id == kIdOk) {
        Store(form);
        form.Close(kIdOk);
    } else if (id == kIdCancel) {
        form.Close(kIdCancel);
    } else if (id == kIdHelp && !Help().empty()) {
        ShowHelp(program_.desk(), Help());
    }
}

}  // namespace pawlodge
