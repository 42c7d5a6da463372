/*
 * Moves one cat from the current client record into the client's file of departed cats, after a
 * dialog has asked for the reason and a note. AskCatDeparture checks the slot and runs the dialog;
 * OK loads the file, builds the entry, shifts it in and saves. The name in the record is cleared
 * only after the save succeeds, so a failure leaves the cat where it was. The functions that build
 * the texts and the entry take the date and year as arguments and read no clock.
 */
#include "clients/cat_departure.h"

#include <string>

#include "app/state/program.h"
#include "clients/client_text.h"
#include "help/help_dialogs.h"
#include "store/dates.h"
#include "store/record_file.h"

namespace pawlodge {

namespace {

class CatDepartureLogic : public DialogLogic {
  public:
    CatDepartureLogic(Program& program, int slot) : program_(program), slot_(slot) {}

    void Open(Form& form) override {
        const std::string& name = program_.clientRecord.catName[slot_];
        form.SetText(kCatDepartureQuestion, "What happened to " + name + " ?");
        form.SetTicked(kCatDepartureNewHome, true);
    }

    void Press(Form& form, int id) override {
        if (id == kIdHelp) {
            ShowHelp(program_.desk(), kHelpCatChanges);
        } else if (id == kIdOk) {
            // A failed filing keeps the dialog open, so the person can press OK again or choose
            // Cancel.
            if (File(form)) {
                filed_ = true;
                form.Close(kIdOk);
            }
        } else if (id == kIdCancel) {
            form.Close(kIdCancel);
        }
    }

    bool Filed() const { return filed_; }

  private:
    // Tests the three named reasons in turn; with none of them ticked the result is Other.
    static DepartureReason Reason(const Form& form) {
        if (form.IsTicked(kCatDepartureLost)) {
            return DepartureReason::Lost;
        }
        if (form.IsTicked(kCatDepartureDeath)) {
            return DepartureReason::Death;
        }
        if (form.IsTicked(kCatDepartureNewHome)) {
            return DepartureReason::NewHome;
        }
        return DepartureReason::Other;
    }

    // False, with the cat left in its slot, when its file cannot be read or written.
    bool File(Form& form) {
        ClientRecord& record = program_.clientRecord;
        // Taken once so that the departure date and the current year come from the same moment,
        // even at the turn of a year.
        const std::int64_t now = program_.Now();
        Loaded<DepartedCatFile> loaded =
            LoadDepartedCatFile(program_.files, program_.dataDirectory, record.stem);
        if (loaded.status == ReadStatus::Failed) {
            // Starting afresh would overwrite the departures it holds.
            program_.Message(
                ClientPath(program_.dataDirectory, record.stem, kDepartedCatFileExtension) +
                    " could not be read.\n" + record.catName[slot_] +
                    " stays in the client's list of cats.",
                "Other Cats");
            return false;
        }
        const DepartedCat cat =
            MakeDepartedCat(CatEntryAt(record, slot_), Reason(form), form.Text(kCatDepartureNote),
                            TextDateOf(now), CalendarYear(now));
        // Changes only the loaded copy; another try after a failed save loads the file again, so
        // this copy's shift is not carried over.
        FileDepartedCat(loaded.record, cat);
        const WriteResult written =
            SaveDepartedCatFile(program_.files, program_.dataDirectory, record.stem, loaded.record);
        if (!written.ok) {
            if (!IsSafeStem(record.stem)) {
                // Refused before the file system saw it, so not told yet.
                program_.Message(SaveFailureText(written), "File Not Saved", MessageButtons::Ok,
                                 MessageIcon::Stop);
            }
            return false;
        }
        // Copied before the slot is cleared, because the message still needs the name.
        const std::string name = record.catName[slot_];
        record.catName[slot_].clear();
        program_.Message(name + " has been moved to " + record.firstName + " " + record.surname +
                             "'s 'Other Cats' list",
                         "Other Cats");
        return true;
    }

    Program& program_;
    int slot_;
    bool filed_ = false;
};

}  // namespace

std::string_view DepartureReasonText(DepartureReason reason) {
    switch (reason) {
        case DepartureReason::Lost:
            return "Lost";
        case DepartureReason::Death:
            // A death is filed with an empty reason, unlike Other, which gets the text at the end.
            return "";
        case DepartureReason::NewHome:
            return "Rehomed";
        case DepartureReason::Other:
            break;
    }
    return "Unknown reason";
}

std::string DepartureBornText(int birthYear, std::string_view departureDate, int currentYear) {
    std::string text = "Born ";
    // Without a birth year no age can be worked out, so the text ends after the departure date.
    if (birthYear <= 0) {
        text += "?,   Departed ";
        text += departureDate;
        return text;
    }
    text += std::to_string(birthYear);
    text += ",   Departed ";
    text += departureDate;
    text += ",   age ";
    const std::optional<int> age = CatAge(currentYear, birthYear);
    text += age ? std::to_string(*age) : std::string("?");
    return text;
}

DepartedCat MakeDepartedCat(const CatEntry& cat, DepartureReason reason, std::string_view note,
                            std::string_view departureDate, int currentYear) {
    DepartedCat departed;
    departed.catSex = cat.catSex;
    departed.spare = 0;
    departed.catColour = cat.catColour;
    departed.catName = cat.catName;
    departed.catBreed = cat.catBreed;
    departed.note = std::string(note.substr(0, DepartedCat::kNoteLimit));
    departed.bornText = DepartureBornText(cat.catBirthYear, departureDate, currentYear);
    departed.reason = std::string(DepartureReasonText(reason));
    return departed;
}

void FileDepartedCat(DepartedCatFile& file, const DepartedCat& cat) {
    // Runs upwards so that each slot is read before it is overwritten; going down would copy the
    // last slot into all the others. With three slots A, B, C and a new D, the result would be B,
    // C, D.
    for (int i = 0; i + 1 < DepartedCatFile::kSlots; ++i) {
        file.slots[i] = file.slots[i + 1];
    }
    file.slots[DepartedCatFile::kSlots - 1] = cat;
}

bool AskCatDeparture(Program& program, int slot) {
    if (slot < 0 || slot >= kCatSlots || program.clientRecord.catName[slot].empty()) {
        return false;
    }
    CatDepartureLogic logic(program, slot);
    RunDialog(program.desk(), kCatDepartureDialog, logic);
    // The dialog's own result is not used: filed_ is set only once the file is saved and the name
    // cleared.
    return logic.Filed();
}

}  // namespace pawlodge
