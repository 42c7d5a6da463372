// The details views as dialogs, and the See Client Details command.
#include "app/state/program.h"
#include "clients/client_details.h"
#include "clients/client_details_page.h"
#include "clients/other_cats.h"
#include "clients/pick_client.h"
#include "printing/print_job.h"
#include "store/dates.h"

namespace pawlodge {

namespace {

constexpr std::string_view kCatDetailsJobTitle = "Cat Details";

// Taking the array by reference with its size lets only lists of exactly three stops compile.
std::vector<int> Stops(const int (&stops)[3]) {
    return {stops[0], stops[1], stops[2]};
}

// Drives the full details view: Open fills it once from the current client, and Press either opens
// a further view or closes this one. It keeps a reference, so the program must outlive it.
class ClientDetailsLogic : public DialogLogic {
  public:
    explicit ClientDetailsLogic(Program& program) : program_(program) {}

    void Open(Form& form) override {
        const ClientDetails details = ComposeClientDetails(program_);
        form.SetTabStops(kClientDetailsListId, Stops(kClientDetailsTabStops));
        form.SetLines(kClientDetailsListId, details.lines);
        // The button ids appear only when there is something to open, by the same flags that add
        // the closing lines to the page.
        form.Show(kSeeOtherCatsId, details.otherCats);
        form.Show(kSeeSpecialNotesId, details.specialNotes);
    }

    void Press(Form& form, int id) override {
        switch (id) {
            case kSeeOtherCatsId:
                // Returning without Close keeps the details view open once the other view is done.
                // Its lines are not composed again.
                ShowOtherCats(program_, OtherCatsForm::OtherCats);
                return;
            case kSeeSpecialNotesId:
                ShowOtherCats(program_, OtherCatsForm::SpecialNotes);
                return;
            default:
                // Any other button closes the view with its own id as the result, which is how
                // Print reaches SeeClientDetails.
                form.Close(id);
                return;
        }
    }

  private:
    Program& program_;
};

// Shows the record that is already in program.clientRecord and loads nothing itself.
class PreviousClientLogic : public DialogLogic {
  public:
    explicit PreviousClientLogic(Program& program) : program_(program) {}

    void Open(Form& form) override {
        const ClientRecord& record = program_.clientRecord;
        form.SetTitle(PreviousClientCaption(record));
        form.SetTabStops(kPreviousClientListId, Stops(kClientDetailsTabStops));
        form.SetLines(kPreviousClientListId, PreviousClientLines(record, program_.currentStem,
                                                                 CalendarYear(program_.Now())));
    }

    void Press(Form& form, int id) override { form.Close(id); }

  private:
    Program& program_;
};

}  // namespace

int ShowClientDetails(Program& program) {
    ClientDetailsLogic logic(program);
    return RunDialog(program.desk(), kClientDetailsDialogId, logic);
}

void ShowPreviousClientDetails(Program& program) {
    PreviousClientLogic logic(program);
    RunDialog(program.desk(), kPreviousClientDialogId, logic);
}

// Runs pick, view and print in turn, and stops at the first step that is abandoned. Printing
// begins only after the view has closed with kClientDetailsPrintId.
void SeeClientDetails(Program& program) {
    // This task keeps the task code of the one before it.
    if (!PickClient(program, program.taskCode)) {
        return;
    }
    if (ShowClientDetails(program) != kClientDetailsPrintId) {
        return;
    }
    // The page must be composed before the job starts, because the job prints from
    // program.printing, where the composed page is kept.
    ComposeClientDetailsPage(program);
    PrintPageJob(program.printing, program.printer(), kCatDetailsJobTitle,
                 NormalShowDialog(program.printing));
}

}  // namespace pawlodge
