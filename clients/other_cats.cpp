/*
 * Builds a heading and a list of text lines from a client's files and shows them in a dialog.
 * ComposeOtherCats picks the first source by the form, cat notes or note book, and then appends
 * the departed cats in both cases. The page is complete before the dialog opens; OtherCatsLogic
 * owns it and puts it into the form without going back to the files.
 */
#include "clients/other_cats.h"

#include "app/state/program.h"
#include "clients/notes_book.h"
#include "store/departed_cats.h"
#include "store/text_helpers.h"

namespace pawlodge {

namespace {

char CatNoteSexLetter(int code) {
    switch (code) {
        case 2:
            return 'm';
        case 3:
            return 'F';
        case 4:
            return 'f';
        // Codes outside 2 to 4, such as 0 and 1, read as 'M'.
        default:
            return 'M';
    }
}

void AddCatNotes(std::vector<std::string>& lines, const std::vector<CatNoteRecord>& notes) {
    for (const CatNoteRecord& cat : notes) {
        const std::string line = cat.name + ", " + cat.breed + ", " + cat.colour + ", " +
                                 CatNoteSexLetter(cat.sexCode) + ", DOB = " + cat.dateOfBirth +
                                 ", Notified (" + cat.notifiedLabel + ") = " + cat.notifiedValue;
        if (HasAlphanumeric(line)) {
            lines.push_back(line);
        }
        if (HasAlphanumeric(cat.note)) {
            lines.push_back(cat.note);
        }
        // A line of one space ends each cat's block, whether or not the cat had a note.
        lines.emplace_back(" ");
    }
}

void AddDepartedCats(std::vector<std::string>& lines, const DepartedCatFile& file) {
    for (const DepartedCat& cat : file.slots) {
        // Name and note are tested apart, so a slot with a blank name can still give its note,
        // indented by five spaces.
        if (HasAlphanumeric(cat.catName)) {
            lines.push_back(cat.catName + "  " + cat.catBreed + "  " + cat.catColour + " " +
                            cat.reason + ":    " + cat.bornText);
        }
        if (HasAlphanumeric(cat.note)) {
            lines.push_back("     " + cat.note);
        }
    }
}

class OtherCatsLogic : public DialogLogic {
  public:
    explicit OtherCatsLogic(OtherCatsPage page) : page_(std::move(page)) {}

    void Open(Form& form) override {
        form.SetText(kOtherCatsHeading, page_.heading);
        form.SetLines(kOtherCatsList, page_.lines);
    }

  private:
    OtherCatsPage page_;
};

}  // namespace

OtherCatsPage ComposeOtherCats(const FileSystem& files, std::string_view dataDirectory,
                               const ClientRecord& record, OtherCatsForm form) {
    OtherCatsPage page;
    // This heading stands for the note book form; the other form replaces it only after its cat
    // notes have loaded.
    page.heading = "Special Notes for:  " + record.firstName + " " + record.surname;
    if (form == OtherCatsForm::OtherCats) {
        const Loaded<std::vector<CatNoteRecord>> notes =
            LoadCatNotes(files, dataDirectory, record.stem);
        if (notes.ok()) {
            AddCatNotes(page.lines, notes.record);
            page.heading = "\nSummary of previous cats belonging to " + record.firstName + " " +
                           record.surname;
        }
    } else {
        const NoteBookRead notes = LoadNoteBook(files, dataDirectory, record.stem);
        // A read that failed leaves notes.lines empty, so the loop adds nothing and no status
        // check is needed.
        for (const std::string& line : notes.lines) {
            if (HasAlphanumeric(line)) {
                page.lines.push_back(line + " ");
            }
        }
    }
    const Loaded<DepartedCatFile> departed = LoadDepartedCatFile(files, dataDirectory, record.stem);
    if (departed.ok()) {
        AddDepartedCats(page.lines, departed.record);
    }
    return page;
}

void ShowOtherCats(Program& program, OtherCatsForm form) {
    OtherCatsLogic logic(
        ComposeOtherCats(program.files, program.dataDirectory, program.clientRecord, form));
    RunDialog(program.desk(), kOtherCatsDialog, logic);
}

}  // namespace pawlodge
