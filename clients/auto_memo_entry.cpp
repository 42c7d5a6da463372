/*
 * Lets the person edit the current client's auto memo in a dialog with one text box. Opening loads
 * the memo into the box and Save writes the box back, both under the stem in program.clientRecord,
 * so that record must be the wanted client before EditAutoMemo is called.
 */
#include "clients/auto_memo_entry.h"

#include "app/state/program.h"
#include "store/auto_memo.h"
#include "store/record_file.h"

namespace pawlodge {

namespace {

class AutoMemoLogic : public DialogLogic {
  public:
    explicit AutoMemoLogic(Program& program) : program_(program) {}

    void Open(Form& form) override {
        const Loaded<AutoMemo> memo = LoadAutoMemo(program_.files, program_.dataDirectory, Stem());
        // Without a readable memo the box is left as the form made it.
        if (memo.ok()) {
            form.SetText(kAutoMemoBox, memo.record.text);
        }
    }

    void Press(Form& form, int id) override {
        if (id == kAutoMemoSave) {
            Save(form.Text(kAutoMemoBox));
            form.Close(kAutoMemoSave);
        } else if (id == kIdCancel) {
            form.Close(kIdCancel);
        }
    }

  private:
    const std::string& Stem() const { return program_.clientRecord.stem; }

    void Save(const std::string& text) {
        AutoMemo memo;
        // Text beyond kTextLimit is dropped; substr takes a shorter or empty text whole.
        memo.text = text.substr(0, AutoMemo::kTextLimit);
        const WriteResult written =
            SaveAutoMemo(program_.files, program_.dataDirectory, Stem(), memo);
        if (!written.ok && !IsSafeStem(Stem())) {
            // Refused before the file system saw it, so not told yet.
            program_.Message(SaveFailureText(written), "File Not Saved", MessageButtons::Ok,
                             MessageIcon::Stop);
        }
    }

    Program& program_;
};

}  // namespace

void EditAutoMemo(Program& program) {
    AutoMemoLogic logic(program);
    RunDialog(program.desk(), kAutoMemoDialog, logic);
}

}  // namespace pawlodge
