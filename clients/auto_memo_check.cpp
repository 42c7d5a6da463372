/*
 * Loads the current client's auto memo, shows it in a dialog and removes the file only if the
 * person picks Delete. The dialog class just displays the text and reports the button;
 * CheckAutoMemo does the loading and deleting around it.
 */
#include "clients/auto_memo_check.h"

#include "app/state/program.h"
#include "store/auto_memo.h"
#include "store/record_file.h"

namespace pawlodge {

namespace {

class AutoMemoExistsLogic : public DialogLogic {
  public:
    AutoMemoExistsLogic(const ClientRecord& record, std::string text)
        : record_(record), text_(std::move(text)) {}

    void Open(Form& form) override {
        form.SetTitle("An Auto Memo exists for " + record_.firstName + " " + record_.surname);
        form.SetText(kAutoMemoExistsText, text_);
    }

    void Press(Form& form, int id) override {
        if (id == kAutoMemoDelete || id == kAutoMemoLeave) {
            form.Close(id);
        }
    }

  private:
    // Held by reference, so the client record must outlive the dialog; CheckAutoMemo runs the
    // dialog to its end before returning.
    const ClientRecord& record_;
    std::string text_;
};

}  // namespace

void CheckAutoMemo(Program& program) {
    const std::string& stem = program.clientRecord.stem;
    const Loaded<AutoMemo> memo = LoadAutoMemo(program.files, program.dataDirectory, stem);
    // A memo that is missing and one that cannot be read are treated alike: no dialog.
    if (!memo.ok()) {
        return;
    }
    AutoMemoExistsLogic logic(program.clientRecord, memo.record.text);
    if (RunDialog(program.desk(), kAutoMemoExistsDialog, logic) != kAutoMemoDelete) {
        return;
    }
    if (!DeleteAutoMemo(program.files, program.dataDirectory, stem)) {
        program.Message(ClientPath(program.dataDirectory, stem, kAutoMemoExtension) +
                            " - could not be removed!",
                        "Deletion Error");
    }
}

}  // namespace pawlodge
