// Filling the client form from a record, and the box texts of the cat codes.
#include "clients/client_details.h"
#include "clients/client_form.h"
#include "clients/client_text.h"

namespace pawlodge {

using namespace client_form;

// The '?' that CatSexLetter gives for a sex without a letter becomes an empty box.
std::string SexText(int catSex) {
    const char letter = CatSexLetter(catSex);
    return letter == '?' ? std::string() : std::string(1, letter);
}

// Codes other than 1 and 2 add nothing, so 2 and 0 give "C+" and 0 and 1 give "I-", without the
// slash and question marks of ChipInsuranceMarks.
std::string ChipInsText(int chipped, int insured) {
    std::string text;
    text += chipped == 2 ? "C+" : chipped == 1 ? "C-" : "";
    text += insured == 2 ? "I+" : insured == 1 ? "I-" : "";
    return text;
}

std::string LastVacText(std::int32_t catLastVac) {
    const CalendarDay day = CalendarDayOf(catLastVac);
    // A zero time and the 1970 day that CalendarDayOf returns on failure both end here as an empty
    // box. It also keeps the subtraction below from going negative: March 2024 gives "03/24".
    if (day.year < 2000) {
        return "";
    }
    return FormatText("%02d/%02d", day.month, day.year - 2000);
}

// Nothing is cleared first: the row of a skipped cat slot keeps whatever the form already held.
void FillClientForm(Form& form, const ClientRecord& record) {
    form.SetText(kStyle, record.style);
    form.SetText(kFirstName, record.firstName);
    form.SetText(kSurname, record.surname);
    form.SetText(kTelephone, record.telephone);
    form.SetText(kVet, record.vet);
    form.SetText(kLastIn, record.lastIn);
    form.SetText(kLastOut, record.lastOut);
    for (int i = 0; i < kAddressLines; ++i) {
        form.SetText(kAddressFirst + i, record.address[static_cast<std::size_t>(i)]);
    }
    // Only food group 0 is put on the form; the record's other groups are not shown by it.
    for (int k = 0; k < kFoodsPerGroup; ++k) {
        form.SetText(kFavouriteFirst + k, record.favouriteFoods[0][static_cast<std::size_t>(k)]);
        form.SetText(kForbiddenFirst + k, record.forbiddenFoods[0][static_cast<std::size_t>(k)]);
    }
    // The cats are kept packed from slot 0, so each used slot has the row of
    // its own number; a slot without a name leaves its row empty.
    for (int r = 0; r < kCatSlots; ++r) {
        const auto s = static_cast<std::size_t>(r);
        // Skipping instead of stopping means that a gap in the slots would not hide the cats after
        // it.
        if (record.catName[s].empty()) {
            continue;
        }
        form.SetText(CatBox(kCatName, r), record.catName[s]);
        form.SetText(CatBox(kCatBreed, r), record.catBreed[s]);
        form.SetText(CatBox(kCatColour, r), record.catColour[s]);
        // Year 0 means not known and leaves the box blank; any other number is written as stored,
        // even one that CatAge would refuse.
        form.SetText(CatBox(kCatBirthYear, r),
                     record.catBirthYear[s] == 0 ? "" : std::to_string(record.catBirthYear[s]));
        form.SetText(CatBox(kCatSex, r), SexText(record.catSex[s]));
        form.SetText(CatBox(kCatChipIns, r),
                     ChipInsText(record.catChipped[s], record.catInsured[s]));
        form.SetText(LastVacBox(r), LastVacText(record.catLastVac[s]));
    }
    form.SetText(kMobile, MobileNumber(record));
    for (int i = 0; i < kNoteLines; ++i) {
        // The one test decides both the text and the tick, so they cannot disagree: a red note
        // takes its text from NoteText, any other is shown as stored.
        const bool red = NoteIsRed(record, i);
        form.SetText(kNoteFirst + i,
                     red ? NoteText(record, i) : record.notes[static_cast<std::size_t>(i)]);
        form.SetTicked(kRedFirst + i, red);
    }
    // The words stand in the box as ordinary text, so reading the box back gives them and not an
    // empty address.
    form.SetText(kEmail, record.email.empty() ? "Not Known" : record.email);
    form.SetText(kKnown, std::to_string(record.knownRating));
}

}  // namespace pawlodge
