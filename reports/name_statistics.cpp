/*
 * Tallies the cats' names, shows the result in a window and prints the popular names if the window
 * is closed with Print. The tally is kept in program.nameTally, which the window refers to and the
 * printing reads again.
 */
#include "reports/name_statistics.h"

#include "reports/name_tally.h"
#include "reports/register_walk.h"
#include "reports/report_ids.h"

namespace pawlodge {

namespace {

class PopularNamesWindow : public DialogLogic {
  public:
    PopularNamesWindow(const NameTally& tally) : tally_(tally) {}

    void Open(Form& form) override {
        form.SetLines(popular_names::kList, NameWindowLines(tally_, tally_.tallyMode));
    }

    // "File the List" does nothing.
    void Press(Form& form, int id) override {
        if (id == popular_names::kPrint || id == kIdCancel) {
            form.Close(id);
        }
    }

  private:
    const NameTally& tally_;
};

}  // namespace

void RunNameStatistics(Program& program, bool uniqueMode) {
    WalkedClient walked;
    program.nameTally =
        TallyCatNames(program.files, program.dataDirectory, program.clientIndex, &walked);
    // Must follow the tally, because the assignment above replaces the whole object, mode
    // included. The window's Open reads the mode from there.
    program.nameTally.tallyMode = uniqueMode;
    MakeWalkedClientCurrent(program, walked);
    PopularNamesWindow window(program.nameTally);
    if (RunDialog(program.desk(), popular_names::kId, window) == popular_names::kPrint) {
        PrintPopularNames(program, program.nameTally);
    }
}

}  // namespace pawlodge
