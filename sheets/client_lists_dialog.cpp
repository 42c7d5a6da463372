// "Client Lists (Printing Jobs)" (resource 74): which list, which paper and
// which clients.
#include "app/state/program.h"
#include "help/help_dialogs.h"
#include "sheets/client_lists.h"

namespace pawlodge {

namespace {

// These numbers tie the code to the controls of dialog resource 74, so a change on either side has
// to be made on both.
constexpr int kDialogId = 74;
constexpr int kCatOrder = 101;
constexpr int kA5Paper = 102;
[[maybe_unused]] constexpr int kA4Paper = 103;  // A4 is whatever is not A5
constexpr int kClientOrder = 104;
constexpr int kIncludeInactive = 110;
constexpr int kIncludeActive = 111;

// Nothing is printed from inside the dialog: OK copies the ticks into `options`, and
// RunClientLists reads them after the dialog has ended.
class ClientListsLogic : public DialogLogic {
  public:
    explicit ClientListsLogic(Program& program) : program_(program) {}

    // Opening choice: A5 paper, client order, active clients without the inactive ones. The
    // cat-order and A4 controls are not touched here.
    void Open(Form& form) override {
        form.SetTicked(kA5Paper, true);
        form.SetTicked(kClientOrder, true);
        form.SetTicked(kIncludeInactive, false);
        form.SetTicked(kIncludeActive, true);
    }

    void Press(Form& form, int id) override {
        switch (id) {
            // The ticks are read while the form is still open. Cancel leaves `options` as it was.
            case kIdOk:
                options.paperA5 = form.IsTicked(kA5Paper);
                options.catOrder = form.IsTicked(kCatOrder);
                options.clientOrder = form.IsTicked(kClientOrder);
                options.includeInactive = form.IsTicked(kIncludeInactive);
                options.includeActive = form.IsTicked(kIncludeActive);
                form.Close(kIdOk);
                return;
            case kIdHelp:
                ShowHelp(program_.desk(), kHelpPrintJobs);
                return;
            case kIdCancel:
                form.Close(kIdCancel);
                return;
            default:
                return;
        }
    }

    ClientListOptions options;

  private:
    Program& program_;
};

}  // namespace

void RunClientLists(Program& program) {
    ClientListsLogic logic(program);
    if (RunDialog(program.desk(), kDialogId, logic) != kIdOk) {
        return;
    }
    // The client-order tick alone decides between the two lists; `catOrder` is passed on inside
    // the options but not tested here.
    if (logic.options.clientOrder) {
        PrintPeopleList(program, logic.options);
    } else {
        PrintCatList(program, logic.options);
    }
}

}  // namespace pawlodge
