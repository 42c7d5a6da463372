/*
 * Shows the stored print option as one of three radio buttons and saves a new choice in the client
 * index. Opening ticks the button that matches the index; OK reads the buttons back, changes the
 * index in memory and saves it before closing. Cancel changes neither, and Help leaves the dialog
 * open.
 */
#include "app/print_dialog_option.h"

#include "app/state/program.h"
#include "help/help_dialogs.h"
#include "printing/print_engine.h"
#include "resources/dialogs_shell.h"

namespace pawlodge {

namespace {

class PrintDialogOptionLogic : public DialogLogic {
  public:
    explicit PrintDialogOptionLogic(Program& program) : program_(program) {}

    void Open(Form& form) override {
        form.SetTicked(RadioForPrintDialogOption(program_.clientIndex.printDialogOption), true);
    }

    void Press(Form& form, int id) override {
        if (id == kIdOk) {
            // The "Never" button is not read, because it is what remains when neither of the other
            // two is ticked.
            program_.clientIndex.printDialogOption =
                PrintDialogOptionFor(form.IsTicked(kPrintDialogEveryTimeRadio),
                                     form.IsTicked(kPrintDialogFirstOnlyRadio));
            SaveClientIndex(program_.files, program_.dataDirectory, program_.clientIndex);
            form.Close(kIdOk);
        } else if (id == kIdCancel) {
            form.Close(kIdCancel);
        } else if (id == kIdHelp) {
            ShowHelp(program_.desk(), kHelpPrinterDialog);
        }
    }

  private:
    Program& program_;
};

}  // namespace

int RadioForPrintDialogOption(int option) {
    switch (option) {
        case kPrintDialogNever:
            return kPrintDialogNeverRadio;
        case kPrintDialogEveryTime:
            return kPrintDialogEveryTimeRadio;
        default:
            // An unexpected stored number also lands here, so OK without another choice replaces
            // it with kPrintDialogFirstOnly.
            return kPrintDialogFirstOnlyRadio;
    }
}

int PrintDialogOptionFor(bool everyTime, bool firstPrintOnly) {
    if (everyTime) {
        return kPrintDialogEveryTime;
    }
    return firstPrintOnly ? kPrintDialogFirstOnly : kPrintDialogNever;
}

void RunPrintDialogOption(Program& program) {
    PrintDialogOptionLogic logic(program);
    RunDialog(program.desk(), kPrintDialogOptionDialog, logic);
}

}  // namespace pawlodge
