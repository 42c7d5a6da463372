#include "help/help_dialogs.h"

#include "help/picture_notes.h"
#include "ui/dialog_template.h"

namespace pawlodge {

namespace {

// A help page is its template and nothing more: the page's text comes from
// the template, and any button closes it.
class HelpPageLogic : public PlainDialog {
  public:
    explicit HelpPageLogic(const DialogTemplate& page) : page_(page) {}

    void Open(Form& form) override {
        // Memos start with the page's text whether or not the desk fills
        // them from the template itself.
        for (const ControlTemplate& control : page_.controls) {
            if (control.kind == ControlKind::Memo && form.Text(control.id) != control.text) {
                form.SetText(control.id, control.text);
            }
        }
    }

  private:
    const DialogTemplate& page_;
};

void RunPage(Desk& desk, const DialogTemplate& page) {
    HelpPageLogic logic(page);
    desk.RunDialog(page, logic);
}

}  // namespace

const DialogTemplate* FindHelpDialog(std::string_view title) {
    // Only the help pages answer to their titles; a working dialog of the
    // same name is never opened by mistake.
    bool known = false;
    for (std::string_view helpTitle : kAllHelpTitles) {
        known = known || helpTitle == title;
    }
    if (!known) {
        return nullptr;
    }
    for (const DialogTemplate& dialog : AllDialogTemplates()) {
        if (dialog.title == title) {
            return &dialog;
        }
    }
    return nullptr;
}

void ShowHelp(Desk& desk, std::string_view title) {
    const DialogTemplate* dialog = FindHelpDialog(title);
    if (dialog == nullptr) {
        return;
    }
    RunPage(desk, *dialog);
}

std::string_view HelpTitleForCommand(int commandId) {
    switch (commandId) {
        case kCommandSetupHelp:
            return kHelpInitial;
        case kCommandBackupAdvice:
            return kHelpBackupAdvice;
        case kCommandColourPrintingHelp:
            return kHelpColourPrinting;
        case kCommandDeletingClientHelp:
            return kHelpClientDeletion;
        case kCommandChangeDirectoryHelp:
            return kHelpChangeDataDirectory;
        case kCommandEmergencyHelp:
            return kHelpEmergency;
        case kCommandAbout:
            return kHelpAbout;
        default:
            return {};
    }
}

bool RunHelpCommand(Desk& desk, int commandId, int currentPicture) {
    if (commandId == kCommandSeePictureNotes) {
        // The menu offers the command only while the picture has a story.
        const DialogTemplate* dialog = FindDialogTemplate(PictureNoteDialogId(currentPicture));
        if (dialog != nullptr) {
            RunPage(desk, *dialog);
        }
        return true;
    }
    const std::string_view title = HelpTitleForCommand(commandId);
    if (title.empty()) {
        return false;
    }
    ShowHelp(desk, title);
    return true;
}

}  // namespace pawlodge
