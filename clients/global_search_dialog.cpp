// The two dialogs of the global search: the request and the matching entries.
#include "app/state/program.h"
#include "clients/client_details.h"
#include "clients/global_search.h"
#include "clients/past_clients_list.h"
#include "help/help_dialogs.h"

namespace pawlodge {

namespace {

// Collects the search request. The entries are copied into request_ while the form is still open,
// so the caller can read them through Request() once the dialog has ended.
class SearchRequestLogic : public DialogLogic {
  public:
    explicit SearchRequestLogic(Desk& desk) : desk_(desk) {}

    void Open(Form& form) override { form.SetTicked(kGlobalSearchCaseIndependent, true); }

    void Click(Form& form, int id) override {
        // Both boxes run through the same loop, and the one clicked decides the value. Clearing
        // the opposite box afterwards keeps the pair from showing ticked together.
        if (id == kGlobalSearchTickAll || id == kGlobalSearchUntickAll) {
            const bool tick = id == kGlobalSearchTickAll;
            for (int box : kSearchFieldBoxes) {
                form.SetTicked(box, tick);
            }
            form.SetTicked(tick ? kGlobalSearchUntickAll : kGlobalSearchTickAll, false);
        }
    }

    void Press(Form& form, int id) override {
        if (id == kIdHelp) {
            ShowHelp(desk_, kHelpGlobalSearch);
        } else if (id == kGlobalSearchStart) {
            request_.text = form.Text(kGlobalSearchText).substr(0, kGlobalSearchTextLimit);
            request_.caseSpecific = form.IsTicked(kGlobalSearchCaseSpecific);
            // Index i stands for the same field in kSearchFieldBoxes, in fields and in
            // SearchField, so the three must keep one order: box 108 at index 0 fills the Address
            // flag.
            for (int i = 0; i < kSearchFieldCount; ++i) {
                request_.fields[i] = form.IsTicked(kSearchFieldBoxes[i]);
            }
            form.Close(kGlobalSearchStart);
        } else if (id == kIdCancel) {
            form.Close(kIdCancel);
        }
    }

    const GlobalSearchRequest& Request() const { return request_; }

  private:
    Desk& desk_;
    GlobalSearchRequest request_;
};

class SearchResultsLogic : public DialogLogic {
  public:
    explicit SearchResultsLogic(std::vector<std::string> lines) : lines_(std::move(lines)) {}

    void Open(Form& form) override {
        form.SetTabStops(kGlobalSearchResults,
                         {std::begin(kGlobalSearchTabStops), std::end(kGlobalSearchTabStops)});
        // An empty result still fills the list, with the lines of NoMatchLines, and hides the
        // details button because there is no client to open.
        if (lines_.empty()) {
            form.SetLines(kGlobalSearchResults, NoMatchLines());
            form.Show(kGlobalSearchShowDetails, false);
        } else {
            form.SetLines(kGlobalSearchResults, lines_);
        }
    }

    void Press(Form& form, int id) override {
        if (id == kGlobalSearchShowDetails) {
            Choose(form, form.Selection(kGlobalSearchResults));
        } else if (id == kIdOk || id == kIdCancel) {
            form.Close(id);
        }
    }

    void DoubleClick(Form& form, int id, int line) override {
        if (id == kGlobalSearchResults) {
            Choose(form, line);
        }
    }

    // The chosen line; nullopt when none was selected.
    const std::optional<std::string>& Chosen() const { return chosen_; }

  private:
    // The line as the list shows it (also a line of "No match found").
    void Choose(Form& form, int line) {
        // The text is taken from the form rather than from lines_, which is empty when the list
        // shows NoMatchLines. An index out of range leaves chosen_ unset; the dialog still closes
        // with the details id, and RunGlobalSearch then tells the user.
        const std::vector<std::string> shown = form.Lines(kGlobalSearchResults);
        if (line >= 0 && line < static_cast<int>(shown.size())) {
            chosen_ = shown[line];
        }
        form.Close(kGlobalSearchShowDetails);
    }

    std::vector<std::string> lines_;
    std::optional<std::string> chosen_;
};

}  // namespace

// Runs the two dialogs in turn, with the scan between them. The id a logic passes to Close tells
// how its dialog ended; anything but the start or details id ends the command.
void RunGlobalSearch(Program& program) {
    SearchRequestLogic request(program.desk());
    if (RunDialog(program.desk(), kGlobalSearchDialog, request) != kGlobalSearchStart) {
        return;
    }
    SearchResultsLogic results(GlobalSearchLines(program, request.Request()));
    if (RunDialog(program.desk(), kGlobalSearchResultsDialog, results) !=
        kGlobalSearchShowDetails) {
        return;
    }
    if (!results.Chosen()) {
        program.Message("No Line Selected", "Error");
        return;
    }
    const std::string stem = StemOfLine(*results.Chosen());
    // The scan read one client after another into program.clientRecord, so the chosen client has
    // to be loaded again before the details view uses it.
    program.clientRecord = LoadClientRecord(program.files, program.dataDirectory, stem).record;
    // The view's Print button does not print from here.
    ShowClientDetails(program);
}

}  // namespace pawlodge
