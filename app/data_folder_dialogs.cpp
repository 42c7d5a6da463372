/*
 * Asks the yes-or-no questions about a data folder and records the chosen folder in the settings.
 * Both dialogs build on YesNoLogic and count as agreed only when they close with the Yes id.
 */
#include "app/data_folder_dialogs.h"

#include <string>

#include "app/shell_messages.h"
#include "app/shell_settings.h"
#include "app/state/program.h"
#include "help/help_dialogs.h"
#include "resources/dialogs_shell.h"

namespace pawlodge {

namespace {

class YesNoLogic : public DialogLogic {
  public:
    void Press(Form& form, int id) override {
        if (id == kIdYes || id == kIdNo) {
            form.Close(id);
        }
    }
    // Dismissing the box counts as "No", so it can never be taken as consent.
    void Cancel(Form& form) override { form.Close(kIdNo); }
};

class DirectoryCheckLogic : public YesNoLogic {
  public:
    explicit DirectoryCheckLogic(Desk& desk) : desk_(desk) {}
    void Press(Form& form, int id) override {
        // Returns without closing the form, so the question is still waiting after the help page.
        if (id == kIdHelp) {
            ShowHelp(desk_, kHelpDirectoryChoice);
            return;
        }
        YesNoLogic::Press(form, id);
    }

  private:
    Desk& desk_;
};

class NewDirectoryLogic : public YesNoLogic {
  public:
    explicit NewDirectoryLogic(std::string_view folder) : folder_(folder) {}
    void Open(Form& form) override { form.SetText(kNewDirectoryFolderText, folder_); }

  private:
    // Holds its own copy of the folder text, so the dialog does not depend on the caller's string
    // view staying valid.
    std::string folder_;
};

}  // namespace

bool AskUseExistingData(Desk& desk) {
    DirectoryCheckLogic logic(desk);
    return RunDialog(desk, kDirectoryCheckDialog, logic) == kIdYes;
}

bool AskCreateFolder(Desk& desk, std::string_view folder) {
    NewDirectoryLogic logic(folder);
    return RunDialog(desk, kNewDirectoryDialog, logic) == kIdYes;
}

bool RegisterDataDirectory(Program& program, std::string_view folder) {
    Settings& settings = program.settings();
    // The message promising the new directory is shown only after the setting has been written; on
    // failure the person is told which settings file refused it.
    if (!settings.Set(kCurrentDirKey, folder)) {
        program.Message(NotRegisteredFailureText(settings.Path()), kSetDefaultDirectoryCaption,
                        MessageButtons::Ok, MessageIcon::Exclamation);
        return false;
    }
    program.Message(ActiveDirectoryText(folder), kSetDefaultDirectoryCaption);
    return true;
}

}  // namespace pawlodge
