/*
 * Turns the folder typed in a dialog into the registered DataDirectory. The text is first made
 * into a full folder path, then checked for an existing data set, and only then is the folder made
 * and registered. Each refusal returns before the registering step, so the setting is touched only
 * on the path that closes with kIdOk.
 */
#include "app/directory_setup.h"

#include <string>

#include "app/data_folder_dialogs.h"
#include "app/folder_entry.h"
#include "app/shell_messages.h"
#include "app/state/program.h"
#include "resources/dialogs_shell.h"

namespace pawlodge {

namespace {

constexpr std::string_view kDirectorySetupTitle = "Directory Setup";

class DirectorySetupLogic : public DialogLogic {
  public:
    explicit DirectorySetupLogic(Program& program) : program_(program) {}

    void Open(Form& form) override {
        form.SetText(kDirectorySetupFolderEdit, kSuggestedDataFolder);
    }

    void Press(Form& form, int id) override {
        if (id == kIdCancel) {
            form.Close(kIdCancel);
        } else if (id == kIdOk) {
            Choose(form);
        }
    }

  private:
    void Choose(Form& form) {
        const std::string folder = DataDirectoryFromEntry(form.Text(kDirectorySetupFolderEdit));
        if (folder.empty()) {
            // Nothing typed would name the root folder: ask again instead.
            program_.Message(kNoFolderTypedText, kDirectorySetupTitle);
            return;
        }
        // The question comes up only when the folder already holds a data set, since && stops at
        // the first false. A "no" closes the dialog before any folder is made or registered.
        if (HoldsDataSet(program_.files, folder) && !AskUseExistingData(program_.desk())) {
            program_.Message(kNotRegisteredText, kSetDefaultDirectoryCaption);
            form.Close(kIdCancel);
            return;
        }
        MakeFolderPath(program_.files, folder);
        RegisterDataDirectory(program_, folder);
        form.Close(kIdOk);
    }

    Program& program_;
};

}  // namespace

void RunDirectorySetup(Program& program) {
    DirectorySetupLogic logic(program);
    RunDialog(program.desk(), kDirectorySetupDialog, logic);
    program.ended = true;
}

}  // namespace pawlodge
