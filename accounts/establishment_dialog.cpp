/*
 * Shows and edits the establishment's details, with one table, kFieldEdits, pairing record fields
 * with edit controls for both directions. Open fills the form from the record in memory; Accept
 * checks the required entries, copies the texts back, rebuilds the coded text nameOnSheets, and
 * saves once the text size has passed. That coded text holds the sheet letters and the size digit
 * together, for instance "CA3", and ManagerTextSizeIn reads the digit out again.
 */
#include "accounts/establishment_dialog.h"

#include <array>
#include <string>

#include "accounts/account_dialog_ids.h"
#include "app/state/program.h"
#include "help/help_dialogs.h"
#include "store/text_helpers.h"

namespace pawlodge {

namespace {

using namespace establishment_dialog;

// The edits of fields 0..15 of the record, in field order.
constexpr std::array<int, 16> kFieldEdits = {
    kName,      kManager,      kAddress1, kAddress2,         kAddress3,  kAddress4,
    kTelephone, kFax,          kEmail,    kVaccinationYears, kFootLine1, kFootLine2,
    kFootLine3, kAccountNames, kTextSize, kChequesPayableTo};
// Field 15, the payee for cheques, is left out of the opening loop because Open sets it
// separately, and then only when it is not empty.
constexpr int kShownFields = 15;  // fields 0..14 are shown on opening
// Fields 10 to 13 are the three foot lines and the account names, counted by their position in
// kFieldEdits.
constexpr int kFirstFootField = 10;
constexpr int kLastFootField = 13;

constexpr std::string_view kRed = "**RED**";
constexpr std::string_view kBlack = "**BLACK**";

bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

// A required entry: not empty and not starting with a blank.
bool Missing(std::string_view text) {
    return text.empty() || text.front() == ' ';
}

class EstablishmentDialog : public DialogLogic {
  public:
    explicit EstablishmentDialog(Program& program) : program_(program) {}

    void Open(Form& form) override {
        const EstablishmentRecord& record = program_.establishment;
        form.SetText(kDataDirectory, program_.dataDirectory);
        for (int k = 0; k < kShownFields; ++k) {
            form.SetText(kFieldEdits[k], *EstablishmentField(record, k));
        }
        if (record.vaccinationYears.empty()) {
            form.SetText(kVaccinationYears, "1");
        }
        form.SetTicked(kNameOnArrivalSheet, Contains(record.nameOnSheets, "C"));
        form.SetTicked(kNameOnAccountSheet, Contains(record.nameOnSheets, "A"));
        // A digit found in nameOnSheets replaces the text the loop put in the size box; without
        // one, field 14's own text stays.
        if (const int size = ManagerTextSizeIn(record.nameOnSheets); size != 0) {
            form.SetText(kTextSize, std::to_string(size));
        }
        if (!record.chequesPayableTo.empty()) {
            form.SetText(kChequesPayableTo, record.chequesPayableTo);
        }
        // Black is the default: a colour text without the red mark, even an empty one, ticks the
        // black button.
        form.SetTicked(Contains(record.chequesColour, kRed) ? kInRed : kInBlack, true);
    }

    void Press(Form& form, int id) override {
        if (id == kIdOk) {
            Accept(form);
        } else if (id == kIdCancel) {
            form.Close(kIdCancel);
        } else if (id == kIdHelp) {
            ShowHelp(program_.desk(), kHelpEstablishment);
        }
    }

  private:
    std::string Typed(const Form& form, int edit) const {
        return form.Text(edit).substr(0, kFieldLimit);
    }

    void Accept(Form& form) {
        // Checked before the record is touched, so a void entry leaves the details in memory
        // unchanged.
        if (Missing(Typed(form, kName)) || Missing(Typed(form, kVaccinationYears))) {
            program_.Message(kEntryVoidText, kEntryVoidCaption, MessageButtons::Ok,
                             MessageIcon::Exclamation);
            program_.ended = true;
            form.Close(kIdCancel);
            return;
        }
        // The typed texts replace the record in memory before the size is
        // checked, and stay there (unsaved) if the size is refused.
        EstablishmentRecord& record = program_.establishment;
        for (int k = 0; k < static_cast<int>(kFieldEdits.size()); ++k) {
            *EstablishmentField(record, k) = Typed(form, kFieldEdits[k]);
        }
        // A foot line or names text with no letter or digit, such as a row of blanks or dashes, is
        // stored as empty.
        for (int k = kFirstFootField; k <= kLastFootField; ++k) {
            std::string& field = *EstablishmentField(record, k);
            if (!HasAlphanumeric(field)) {
                field.clear();
            }
        }
        record.nameOnSheets.clear();
        if (form.IsTicked(kNameOnArrivalSheet)) {
            record.nameOnSheets += 'C';
        }
        if (form.IsTicked(kNameOnAccountSheet)) {
            record.nameOnSheets += 'A';
        }
        // Just the first character counts, so "3" and "35" both give 3, while an empty box or "0"
        // falls outside 1..5.
        const int size = TextToInteger(form.Text(kTextSize).substr(0, 1));
        if (size < 1 || size > 5) {
            program_.Message(kTextSizeErrorText, kTextSizeErrorCaption);
            // Returning without Close keeps the dialog open, so the size can be corrected.
            return;
        }
        program_.managerTextSize = size;
        record.nameOnSheets += std::to_string(size);
        record.chequesColour = std::string(form.IsTicked(kInRed) ? kRed : kBlack);
        SaveEstablishmentRecord(program_.files, program_.dataDirectory, record);
        form.Close(kIdOk);
    }

    Program& program_;
};

}  // namespace

// Letters and digits outside 1..5 are passed over: "CA3" gives 3, "C" gives 0.
int ManagerTextSizeIn(std::string_view nameOnSheets) {
    for (const char c : nameOnSheets) {
        if (c >= '1' && c <= '5') {
            return c - '0';
        }
    }
    return 0;
}

int RunEstablishmentDialog(Program& program) {
    EstablishmentDialog logic(program);
    return RunDialog(program.desk(), kId, logic);
}

}  // namespace pawlodge
