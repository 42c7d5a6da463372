// Tasks, "&List All Clients": the list of every client, shown again after
// each look at one client's details, until it is closed or printed.
#include "app/state/program.h"
#include "clients/client_details.h"
#include "clients/client_details_page.h"
#include "help/help_dialogs.h"
#include "printing/print_job.h"
#include "sheets/client_listing.h"

namespace pawlodge {

namespace {

// Numbers of the controls handled in this dialog. The first two also serve as the button stored in
// ListChoice and tested in ListAllClients.
constexpr int kPrintList = 101;
constexpr int kShowDetails = 102;
constexpr int kHideSleepers = 105;

// How the list was left: to print it, to see the details of a line
// (`line`, -1 when none was selected), or closed.
struct ListChoice {
    int button = kIdCancel;
    int line = -1;
    std::string text;
};

// The dialog only records in `choice` how it was left. ListAllClients does the printing or shows
// the details once the form has closed.
class AllClientsLogic : public DialogLogic {
  public:
    explicit AllClientsLogic(Program& program) : program_(program) {}

    void Open(Form& form) override {
        form.SetText(kAllClientsHeadingId, AllClientsHeading(program_));
        form.SetTabStops(kAllClientsListId,
                         {kAllClientsTabStops[0], kAllClientsTabStops[1], kAllClientsTabStops[2]});
        form.SetLines(kAllClientsListId, AllClientsLines(program_));
    }

    void Press(Form& form, int id) override {
        switch (id) {
            case kPrintList:
            case kIdCancel:
                choice.button = id;
                form.Close(id);
                return;
            case kShowDetails:
                Choose(form, form.Selection(kAllClientsListId));
                return;
            case kHideSleepers:
                program_.Message("Not Yet Implemented", "Update");
                return;
            case kIdHelp:
                ShowHelp(program_.desk(), kHelpFullClientList);
                return;
            default:
                return;
        }
    }

    // A double click brings its own line number and then takes the same path as the details
    // button, which asks the form for its selection.
    void DoubleClick(Form& form, int id, int line) override {
        if (id == kAllClientsListId) {
            Choose(form, line);
        }
    }

    ListChoice choice;

  private:
    void Choose(Form& form, int line) {
        choice.button = kShowDetails;
        choice.line = line;
        const std::vector<std::string> lines = form.Lines(kAllClientsListId);
        if (line >= 0 && line < static_cast<int>(lines.size())) {
            choice.text = lines[static_cast<std::size_t>(line)];
        } else {
            choice.line = -1;
        }
        form.Close(kShowDetails);
    }

    Program& program_;
};

}  // namespace

void ListAllClients(Program& program) {
    // The index is sorted and saved once, before the first showing, not again on each return to
    // the list.
    SortAndSaveClientIndex(program.files, program.dataDirectory, program.clientIndex,
                           program.collator());
    ClearClientRecord(program.clientRecord);
    for (;;) {
        // A new logic for each showing, so `choice` starts again as Cancel with line -1.
        AllClientsLogic logic(program);
        RunDialog(program.desk(), kAllClientsDialogId, logic);
        const ListChoice& choice = logic.choice;
        if (choice.button == kPrintList) {
            PrintClientListing(program);
            return;
        }
        if (choice.button != kShowDetails) {
            return;
        }
        // Details asked for with no line selected ends the whole command after the message; the
        // list is not shown again.
        if (choice.line < 0) {
            program.Message("No Line Selected", "Error");
            return;
        }
        // The text of the line is what leads back to the client's file. The record has to be in
        // `program` before ShowClientDetails, which is given nothing else.
        program.clientRecord =
            LoadClientRecord(program.files, program.dataDirectory, StemOfListedClient(choice.text))
                .record;
        const int result = ShowClientDetails(program);
        // After printing or Cancel the loop goes round and the list is shown again; another result
        // ends the command.
        if (result == kClientDetailsPrintId) {
            ComposeClientDetailsPage(program);
            PrintPageJob(program.printing, program.printer(), kFullClientListTitle,
                         NormalShowDialog(program.printing));
        } else if (result != kIdCancel) {
            return;
        }
    }
}

}  // namespace pawlodge
