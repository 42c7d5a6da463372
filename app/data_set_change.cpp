/*
 * Moves the program to another data folder by registering it for the next start and ending this
 * run. Change takes the typed or browsed folder, creates it if needed, asks about it if nothing
 * was created, and then registers it. The data set now open is not switched: success sets
 * program.ended, and the new folder is picked up when the program starts again.
 */
#include "app/data_set_change.h"

#include <string>

#include "app/data_folder_dialogs.h"
#include "app/folder_entry.h"
#include "app/shell_messages.h"
#include "app/state/program.h"
#include "help/help_dialogs.h"
#include "resources/dialogs_shell.h"

namespace pawlodge {

namespace {

constexpr std::string_view kChangeDataSourceTitle = "Change Data Source";
constexpr std::string_view kBrowseTitle = "Select Directory";

class ChangeDataSourceLogic : public DialogLogic {
  public:
    explicit ChangeDataSourceLogic(Program& program) : program_(program) {}

    void Press(Form& form, int id) override {
        switch (id) {
            case kIdOk:
                Change(form);
                break;
            case kIdCancel:
                form.Close(kIdCancel);
                break;
            case kIdHelp:
                ShowHelp(program_.desk(), kHelpChangeDataSource);
                break;
            case kChangeDataSourceBrowse:
                Browse(form);
                break;
            default:
                break;
        }
    }

  private:
    void Browse(Form& form) {
        const auto chosen =
            program_.desk().BrowseForFolder(kBrowseTitle, program_.lastBrowsedFolder);
        // A cancelled browse leaves both the edit field and the remembered folder alone.
        if (!chosen) {
            return;
        }
        program_.lastBrowsedFolder = *chosen;
        form.SetText(kChangeDataSourceFolderEdit, *chosen);
    }

    void Change(Form& form) {
        const std::string folder = DataDirectoryFromEntry(form.Text(kChangeDataSourceFolderEdit));
        if (folder.empty()) {
            // Nothing typed would name the root folder: ask again instead.
            program_.Message(kNoFolderTypedText, kChangeDataSourceTitle);
            return;
        }
        // Remembered before any question is asked, so it holds the folder even when the change is
        // then refused.
        program_.lastChosenFolder = folder;
        // A result of 0 means no folder was created; when one was, both questions are skipped and
        // it is registered directly.
        if (MakeFolderPath(program_.files, folder) == 0) {
            // The folder was there already, or it could not be made.
            if (HoldsDataSet(program_.files, folder)) {
                // "No" closes the whole dialog with nothing registered, so the program carries on
                // with its present data.
                if (!AskUseExistingData(program_.desk())) {
                    form.Close(kIdCancel);
                    return;
                }
            } else {
                // The folder is registered whatever the answer: a folder without a
                // data set gets its empty index at the next start.
                AskCreateFolder(program_.desk(), program_.lastChosenFolder);
            }
        }
        // If the setting could not be written, the program must not end, as the next start would
        // not use the new folder.
        if (!RegisterDataDirectory(program_, folder)) {
            form.Close(kIdCancel);
            return;
        }
        program_.ended = true;
        form.Close(kIdOk);
    }

    Program& program_;
};

}  // namespace

void ChangeDataSet(Program& program) {
    ChangeDataSourceLogic logic(program);
    RunDialog(program.desk(), kChangeDataSourceDialog, logic);
}

}  // namespace pawlodge
