/*
 * Runs the check-in dialog for the current client and carries its answers into the program's
 * current stay and the sheet options. Opening it loads the stay, fills the form and already saves
 * the record and the stay. OK checks both dates, takes over the fields and saves the stay again,
 * while Cancel just closes. The sheets are composed later from the state left here.
 */
#include "sheets/check_in_dialog.h"

#include "accounts/stay_date_checks.h"
#include "app/state/program.h"
#include "clients/notes_book.h"
#include "clients/other_cats.h"
#include "help/help_dialogs.h"
#include "sheets/vaccination_check.h"

namespace pawlodge {

namespace {

using namespace check_in;

// Works only while the control ids of a group are consecutive, in the order of the slots, lines or
// sheets they stand for.
int Slot(int first, int slot) {
    return first + slot;
}

// An empty path counts as having no note book, and the file system is not asked then.
bool HasNoteBook(const Program& program) {
    const std::string path =
        ClientFilePath(program.dataDirectory, program.currentStem, kNoteBookExtension);
    return !path.empty() && program.files.FindFile(path).has_value();
}

// Holds references only, so the program and the options must outlive the dialog.
class CheckInLogic : public DialogLogic {
  public:
    CheckInLogic(Program& program, ArrivalSheetOptions& options)
        : program_(program), options_(options) {}

    // The cat names and the alert come from the record already in memory; the remaining client
    // fields come from the one read again below. Both saves at the end happen before the user has
    // pressed anything, so Cancel does not take them back.
    void Open(Form& form) override {
        Program& p = program_;
        // Replaces the whole stay in memory, so values from a client handled before do not carry
        // over.
        p.currentStay = LoadCurrentStay(p.files, p.dataDirectory, p.currentStem).record;
        CurrentStay& stay = p.currentStay;

        for (int slot = 0; slot < kCatSlots; ++slot) {
            const std::string& name = p.clientRecord.catName[static_cast<std::size_t>(slot)];
            if (name.empty()) {
                form.Show(Slot(kFirstCatName, slot), false);
                form.Show(Slot(kFirstCatBox, slot), false);
            } else {
                form.SetText(Slot(kFirstCatName, slot), name);
                // Each named cat starts ticked, whatever catPresent says in the loaded stay.
                form.SetTicked(Slot(kFirstCatBox, slot), true);
            }
        }
        // This is only a proposal: the user can edit the text, and Accept stores what the field
        // then holds.
        stay.alertText =
            VaccinationAlert(p.clientRecord, p.establishment.vaccinationYears, p.Now());

        // The record as it is on file, with this stay as its last visit. A
        // file that exists but cannot be read keeps the record PickClient
        // loaded, so that no cleared record is written over it.
        const Loaded<ClientRecord> reread =
            LoadClientRecord(p.files, p.dataDirectory, p.currentStem);
        if (reread.status != ReadStatus::Failed) {
            p.clientRecord = reread.record;
        }
        ClientRecord& record = p.clientRecord;
        record.visitIn = stay.arrivalDate;
        record.visitOut = stay.departureDate;

        if (HasNoteBook(p)) {
            form.SetTicked(kPrintSpecialNotes, true);
        } else {
            form.Show(kSpecialNotes, false);
            form.Show(kPrintSpecialNotes, false);
        }

        form.SetText(kClientName, FullName(record));
        form.SetText(kArrivalDate, stay.arrivalDate);
        form.SetText(kArrivalTime, stay.arrivalTime);
        form.SetText(kDepartureDate, stay.departureDate);
        form.SetText(kDepartureTime, stay.departureTime);
        form.SetText(kAlert, stay.alertText);
        form.SetText(kLabelNote, stay.labelNote);
        form.SetText(kLabelHeading, stay.labelHeading);
        form.SetText(kLastIn, record.visitIn);
        form.SetText(kLastOut, record.visitOut);
        for (int line = 0; line < kNoteLines; ++line) {
            form.SetText(Slot(kFirstNote, line), NoteText(record, line));
            form.SetTicked(Slot(kFirstNoteRed, line), NoteIsRed(record, line));
        }
        // Only the first food group is shown, the same one that sheet 1 prints.
        for (int food = 0; food < kFoodsPerGroup; ++food) {
            const auto f = static_cast<std::size_t>(food);
            form.SetText(Slot(kFirstFavourite, food), record.favouriteFoods[0][f]);
            form.SetText(Slot(kFirstDislike, food), record.forbiddenFoods[0][f]);
        }

        SaveClientRecord(p.files, p.dataDirectory, p.currentStem, record);
        SaveCurrentStay(p.files, p.dataDirectory, p.currentStem, stay);
    }

    // Only OK and Cancel can close the dialog. Special notes and help return to it with the fields
    // as they were, and ids not listed are ignored.
    void Press(Form& form, int id) override {
        switch (id) {
            case kIdOk:
                Accept(form);
                return;
            case kSpecialNotes:
                ShowOtherCats(program_, OtherCatsForm::SpecialNotes);
                return;
            case kIdHelp:
                ShowHelp(program_.desk(), kHelpCheckInSheet);
                return;
            case kIdCancel:
                form.Close(kIdCancel);
                return;
            default:
                return;
        }
    }

  private:
    // Both dates are checked before anything is stored. A refused date therefore leaves the stay,
    // the record and the options unchanged and the dialog open for correction.
    void Accept(Form& form) {
        Program& p = program_;
        const std::string arrival = form.Text(kArrivalDate);
        if (!CheckArrivalDate(p, arrival)) {
            return;
        }
        const std::string departure = form.Text(kDepartureDate);
        if (!CheckDepartureDate(p, departure)) {
            return;
        }

        CurrentStay& stay = p.currentStay;
        stay.arrivalDate = arrival;
        stay.departureDate = departure;
        p.clientRecord.visitIn = arrival;
        p.clientRecord.visitOut = departure;
        stay.arrivalTime = form.Text(kArrivalTime);
        stay.departureTime = form.Text(kDepartureTime);
        stay.alertText = form.Text(kAlert);
        stay.labelNote = form.Text(kLabelNote);
        stay.labelHeading = form.Text(kLabelHeading);

        options_.checkInNote = form.Text(kCheckInNote);
        options_.mainSheetNote = form.Text(kMainSheetNote);
        options_.arrivalSheetNote = form.Text(kArrivalSheetNote);
        options_.departureSheetNote = form.Text(kDepartureSheetNote);
        options_.mainNoteRed = form.IsTicked(kMainNoteRed);
        options_.arrivalNoteRed = form.IsTicked(kArrivalNoteRed);
        options_.departureNoteRed = form.IsTicked(kDepartureNoteRed);
        options_.printSpecialNotes = form.IsTicked(kPrintSpecialNotes);
        options_.firstVisit = form.IsTicked(kFirstVisit);
        for (int slot = 0; slot < kCatSlots; ++slot) {
            // Hidden boxes are read as well. That does no harm to the lists, because CatComes also
            // asks for a name.
            stay.catPresent[static_cast<std::size_t>(slot)] =
                form.IsTicked(Slot(kFirstCatBox, slot)) ? 1 : 0;
        }
        for (int sheet = 0; sheet < CurrentStay::kSheets; ++sheet) {
            stay.omitSheet[static_cast<std::size_t>(sheet)] =
                form.IsTicked(Slot(kFirstOmitSheet, sheet)) ? 1 : 0;
        }
        // Saved only after all fields are taken over, so the file holds the cats present and the
        // omitted sheets too.
        SaveCurrentStay(p.files, p.dataDirectory, p.currentStem, stay);
        form.Close(kIdOk);
    }

    Program& program_;
    ArrivalSheetOptions& options_;
};

}  // namespace

// True only after an accepted OK. On false the options are as the caller passed them, but the
// program's stay and record have still been loaded and saved by Open.
bool RunCheckInDialog(Program& program, ArrivalSheetOptions& options) {
    CheckInLogic logic(program, options);
    return RunDialog(program.desk(), kId, logic) == kIdOk;
}

}  // namespace pawlodge
