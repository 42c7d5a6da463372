/*
 * Runs one client form for two tasks, registering and editing, with the mode deciding whether it
 * starts filled. Form and commands meet in the program's current client record: a new registration
 * clears it before and after the form, while an edit relies on the client search having loaded it
 * first.
 */
#include "clients/registration.h"

#include "app/state/program.h"
#include "clients/pick_client.h"
#include "help/help_dialogs.h"

namespace pawlodge {

namespace {

class ClientFormLogic : public DialogLogic {
  public:
    ClientFormLogic(Program& program, ClientFormMode mode) : program_(program), mode_(mode) {}

    void Open(Form& form) override {
        if (mode_ == ClientFormMode::Edit) {
            FillClientForm(form, program_.clientRecord);
        }
    }

    void Press(Form& form, int id) override {
        switch (id) {
            case kIdOk:
                // When the form is not accepted the dialog stays open. Cancel closes it without
                // calling AcceptClientForm.
                if (AcceptClientForm(program_, form, mode_)) {
                    form.Close(kIdOk);
                }
                return;
            case kIdCancel:
                form.Close(kIdCancel);
                return;
            case kIdHelp:
                ShowHelp(program_.desk(), kHelpNewClient);
                return;
            default:
                return;
        }
    }

  private:
    Program& program_;
    ClientFormMode mode_;
};

// The buffers a new registration starts and ends with.
void ClearRegistrationBuffers(Program& program) {
    ClearClientRecord(program.clientRecord);
    program.currentStay = CurrentStay{};
    program.account = AccountRecord{};
    program.matchTable.rows.clear();
}

}  // namespace

bool RunClientForm(Program& program, ClientFormMode mode) {
    ClientFormLogic logic(program, mode);
    return RunDialog(program.desk(), client_form::kDialogId, logic) == kIdOk;
}

void NewClient(Program& program) {
    // Nobody should fill in the whole form only to learn that it cannot be kept.
    if (UsedEntryCount(program.clientIndex) >= ClientIndex::kCapacity) {
        program.Message(kClientIndexFullText, kClientIndexFullCaption, MessageButtons::Ok,
                        MessageIcon::Exclamation);
        return;
    }
    // The flag covers both clearings as well as the form. Saved and cancelled forms end alike,
    // since the result is not used.
    program.newRegistration = true;
    ClearRegistrationBuffers(program);
    program.desk().Repaint();
    RunClientForm(program, ClientFormMode::New);
    ClearRegistrationBuffers(program);
    program.newRegistration = false;
}

void EditClientDetails(Program& program) {
    program.desk().Repaint();
    // After a false result the record may be that of some other client, so the form must not open
    // on it.
    if (!PickClient(program, kTaskEditClient)) {
        return;
    }
    RunClientForm(program, ClientFormMode::Edit);
}

}  // namespace pawlodge
