// The OK operation of the client form: every check in its fixed order, the
// first that fails shows its message and leaves the form open as typed; then
// the record and the index are saved.
#include <array>
#include <cstdio>

#include "app/state/program.h"
#include "clients/cat_departure.h"
#include "clients/client_form.h"
#include "clients/client_stem.h"
#include "clients/date_messages.h"
#include "store/account_records.h"
#include "store/dates.h"
#include "store/record_file.h"
#include "store/text_helpers.h"
#include "ui/ascii_case.h"

namespace pawlodge {

using namespace client_form;

namespace {

constexpr std::string_view kSurnameAlphabet =
    "'.abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ -";
constexpr std::string_view kChipInsAlphabet = "ci+- /";
constexpr int kSuspiciousYearSpan = 25;

bool Stop(Program& program, std::string_view text, std::string_view caption,
          MessageIcon icon = MessageIcon::None) {
    program.Message(text, caption, MessageButtons::Ok, icon);
    return false;
}

bool IsUpperLetter(char c) {
    return c >= 'A' && c <= 'Z';
}

bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

// "Surname Alert!": true when the person confirms the change.
bool ConfirmSurnameChange(Program& program) {
    PlainDialog logic;
    return RunDialog(program.desk(), kSurnameAlertDialogId, logic) == kSurnameAlertYes;
}

// The surname box: more than three characters, a capital first, and only
// letters, blanks, apostrophes, full stops and hyphens.
bool SurnameIsValid(Program& program, const std::string& surname) {
    if (surname.size() <= 3) {
        return Stop(program, "Surname must be more than 3 letters!", "Name Error");
    }
    if (!IsUpperLetter(surname[0])) {
        return Stop(program, "Surname must start with an Upper Case letter", "Name error");
    }
    for (const char c : surname) {
        if (kSurnameAlphabet.find(c) == std::string_view::npos) {
            char text[64];
            std::snprintf(text, sizeof text, "The Surname contains an illegal character viz: '%c'",
                          c);
            return Stop(program, text, "Illegal Character", MessageIcon::Exclamation);
        }
    }
    return true;
}

// The mobile number and the surname, asking before a client's surname changes.
void TakeSurname(Program& program, const Form& form, ClientFormMode mode,
                 const std::string& surname) {
    ClientRecord& record = program.clientRecord;
    record.mobile = form.Text(kMobile) + "::";
    if (mode == ClientFormMode::Edit && surname != record.surname) {
        if (!ConfirmSurnameChange(program)) {
            return;
        }
        record.surname = surname;
        // The change is kept at once, whatever the rest of the form does.
        SaveClientRecord(program.files, program.dataDirectory, program.currentStem, record);
        const int position = program.currentIndexPosition;
        if (position >= 1 && position <= UsedEntryCount(program.clientIndex)) {
            program.clientIndex.entries[static_cast<std::size_t>(position)].surname =
                surname.substr(0, ClientIndexEntry::kSurnameSize - 1);
        }
        return;
    }
    record.surname = surname;
}

enum class RowResult { Next, Stopped };

// Year of birth, chip and insurance, sex and last vaccination of cat row r,
// after its name, breed and colour are taken.
RowResult TakeCatDetails(Program& program, const Form& form, ClientFormMode mode, int r,
                         int thisYear) {
    ClientRecord& record = program.clientRecord;
    const auto s = static_cast<std::size_t>(r);

    const int year = TextToInteger(form.Text(CatBox(kCatBirthYear, r)));
    record.catBirthYear[s] = year;
    if (year != 0 &&
        (year < thisYear - kSuspiciousYearSpan || year > thisYear + kSuspiciousYearSpan)) {
        const Answer answer = program.Message(DateCheckMessage(kDateSuspiciousBirth),
                                              "Date of Birth", MessageButtons::OkCancel);
        if (answer == Answer::Cancel) {
            return RowResult::Stopped;
        }
    }

    const std::string chipIns = AsciiLowerCase(form.Text(CatBox(kCatChipIns, r)));
    for (const char c : chipIns) {
        if (kChipInsAlphabet.find(c) == std::string_view::npos) {
            Stop(program, "The Chipped/Insurance contains an illegal character", "Entry Error",
                 MessageIcon::Exclamation);
            return RowResult::Stopped;
        }
    }
    record.catChipped[s] = Contains(chipIns, "c+") ? 2 : Contains(chipIns, "c-") ? 1 : 0;
    record.catInsured[s] = Contains(chipIns, "i+") ? 2 : Contains(chipIns, "i-") ? 1 : 0;

    const std::string sex = form.Text(CatBox(kCatSex, r));
    if (sex.size() > 1 ||
        (sex.size() == 1 && std::string_view("MmFf").find(sex[0]) == std::string_view::npos)) {
        Stop(program, "Illegal character in Sex box", "Entry Error", MessageIcon::Exclamation);
        return RowResult::Stopped;
    }
    record.catSex[s] = sex == "M" ? 1 : sex == "F" ? 2 : sex == "m" ? 3 : sex == "f" ? 4 : 0;

    const std::string lastVac = form.Text(LastVacBox(r));
    if (lastVac.empty()) {
        return RowResult::Next;
    }
    if (!Contains(lastVac, "/")) {
        Stop(program, "Last Vac-Date seems in incorrect format - should be dd/mm, '/' is missing!",
             "Date Error", MessageIcon::Exclamation);
        return RowResult::Stopped;
    }
    const int month = TextToInteger(TextBefore(lastVac, "/"));
    const int yy = TextToInteger(TextAfter(lastVac, "/"));
    if (yy > 99) {
        Stop(program, "Date-year should be just two figures eg:  04", "Date Error");
        return RowResult::Stopped;
    }
    char date[40];
    std::snprintf(date, sizeof date, "01/%02d/%02d", month, yy);
    std::string text = date;
    const int code = ValidateDate(text, false, DateRole::Other, thisYear, program.pendingDates);
    // Editing an old client keeps whatever date it had been given.
    if (mode == ClientFormMode::New && code >= 1 && code <= 4) {
        ShowApparentDateError(program.desk(), code, kLastVacDateName);
        return RowResult::Stopped;
    }
    record.catLastVac[s] = DateValueOf(text);
    return RowResult::Next;
}

// The six cat rows in order.
bool TakeCats(Program& program, const Form& form, ClientFormMode mode, int thisYear) {
    ClientRecord& record = program.clientRecord;
    for (int r = 0; r < kCatSlots; ++r) {
        const auto s = static_cast<std::size_t>(r);
        const std::string name = form.Text(CatBox(kCatName, r));
        if (name.empty() && !record.catName[s].empty()) {
            // The cat has left: it is filed with the departed cats and its
            // name emptied, or, when the person cancels, kept as it is.
            AskCatDeparture(program, r);
            continue;
        }
        record.catName[s] = name;
        record.catBreed[s] = form.Text(CatBox(kCatBreed, r));
        record.catColour[s] = form.Text(CatBox(kCatColour, r));
        if (TakeCatDetails(program, form, mode, r, thisYear) == RowResult::Stopped) {
            return false;
        }
    }
    return true;
}

// A ticked Red box marks its note line, an unticked one unmarks it.
void TakeNotes(ClientRecord& record, const Form& form) {
    for (int i = 0; i < kNoteLines; ++i) {
        std::string& note = record.notes[static_cast<std::size_t>(i)];
        note = form.Text(kNoteFirst + i);
        const bool red = form.IsTicked(kRedFirst + i);
        if (red && !Contains(note, kRedNoteMarker)) {
            // The field holds 80 characters, marker included.
            note = std::string(kRedNotePrefix) + note.substr(0, kRedNoteTextLimit);
        } else if (!red && Contains(note, kRedNoteMarker)) {
            note = TextAfter(note, kRedNotePrefix);
        }
    }
}

// Takes the new client's entry out of the resident index again.
void RemoveNewEntry(Program& program, const std::string& stem) {
    for (int p = 1; p <= UsedEntryCount(program.clientIndex); ++p) {
        if (ClientEntry(program.clientIndex, p).stem == stem) {
            RemoveClientEntry(program.clientIndex, p);
            break;
        }
    }
    program.currentStem.clear();
}

// A new client: a new stem, the record, then the index with its entry. When
// either cannot be written (the person has been told), nothing of the client
// is kept and the form stays open with what was typed: a record the index
// does not list is a client gone at the next start, an entry without its
// record a client with no details.
bool SaveNewClient(Program& program) {
    ClientRecord& record = program.clientRecord;
    if (UsedEntryCount(program.clientIndex) >= ClientIndex::kCapacity) {
        return Stop(program, kClientIndexFullText, kClientIndexFullCaption,
                    MessageIcon::Exclamation);
    }
    const std::string stem = MakeClientStem(program, record.surname, record.firstName);
    program.currentStem = stem;
    record.stem = stem;
    if (!AppendClientEntry(program.clientIndex, record.surname, stem)) {
        return Stop(program, kClientIndexFullText, kClientIndexFullCaption,
                    MessageIcon::Exclamation);
    }
    const std::string recordPath =
        ClientFilePath(program.dataDirectory, stem, kClientRecordExtension);
    const bool recordExisted = program.files.FindFile(recordPath).has_value();
    if (!SaveClientRecord(program.files, program.dataDirectory, stem, record).ok) {
        RemoveNewEntry(program, stem);  // the index file has not been written
        return false;
    }
    if (!SortAndSaveClientIndex(program.files, program.dataDirectory, program.clientIndex,
                                program.collator())
             .ok) {
        // FIDEX.CTL keeps what it held before, without the client.
        RemoveNewEntry(program, stem);
        if (!recordExisted) {
            program.files.DeleteFile(recordPath);
        }
        return false;
    }
    return true;
}

// Each failure is told already; the form then stays open with what was
// typed, so that OK can try again, and nothing after the failed file is
// written.
bool SaveEditedClient(Program& program) {
    return SortAndSaveClientIndex(program.files, program.dataDirectory, program.clientIndex,
                                  program.collator())
               .ok &&
           SaveClientRecord(program.files, program.dataDirectory, program.currentStem,
                            program.clientRecord)
               .ok &&
           SaveClientIndex(program.files, program.dataDirectory, program.clientIndex).ok;
}

// Where each cat slot's cat will be once the cats close up (-1 for an empty
// slot): the cats keep their order and fill the slots from the first.
std::array<int, kCatSlots> SlotsAfterCompaction(const ClientRecord& record) {
    std::array<int, kCatSlots> after{};
    int next = 0;
    for (std::size_t s = 0; s < after.size(); ++s) {
        after[s] = record.catName[s].empty() ? -1 : next++;
    }
    return after;
}

// The client's current stay ticks its cats by slot: when the cats have moved
// up after one has left, the ticks move with them, so the account for the
// stay still charges the cats that came.
void MoveStayCats(Program& program, const std::array<int, kCatSlots>& after) {
    bool anyMoved = false;
    for (std::size_t s = 0; s < after.size(); ++s) {
        anyMoved = anyMoved || (after[s] != -1 && after[s] != static_cast<int>(s));
    }
    if (!anyMoved) {
        return;
    }
    Loaded<CurrentStay> stay =
        LoadCurrentStay(program.files, program.dataDirectory, program.currentStem);
    if (!stay.ok()) {
        return;  // no stay has been set up for the client
    }
    std::array<std::int32_t, CurrentStay::kCats> present{};
    for (std::size_t s = 0; s < after.size(); ++s) {
        if (after[s] != -1) {
            present[static_cast<std::size_t>(after[s])] = stay.record.catPresent[s];
        }
    }
    stay.record.catPresent = present;
    SaveCurrentStay(program.files, program.dataDirectory, program.currentStem, stay.record);
}

}  // namespace

bool AcceptClientForm(Program& program, Form& form, ClientFormMode mode) {
    ClientRecord& record = program.clientRecord;
    const std::int64_t now = program.Now();
    const int thisYear = CalendarYear(now);

    if (mode == ClientFormMode::New) {
        if (!HasAlphanumeric(form.Text(kKnown))) {
            return Stop(program, "please enter a value for 'known' eg 1 if not known",
                        "Missing Value");
        }
        record.firstRegistered = DateValueOf(TextDateOf(now));
        record.inactive = 0;
    }
    if (!HasAlphanumeric(form.Text(kFirstName))) {
        return Stop(program, "You must provide a First Name!\nIf not known insert 'unknown'",
                    "Missing name");
    }
    const std::string surname = form.Text(kSurname);
    if (!SurnameIsValid(program, surname)) {
        return false;
    }
    TakeSurname(program, form, mode, surname);
    record.style = form.Text(kStyle);
    record.firstName = form.Text(kFirstName);
    if (!TakeCats(program, form, mode, thisYear)) {
        return false;
    }
    for (int i = 0; i < kAddressLines; ++i) {
        record.address[static_cast<std::size_t>(i)] = form.Text(kAddressFirst + i);
    }
    TakeNotes(record, form);
    for (int k = 0; k < kFoodsPerGroup; ++k) {
        const auto f = static_cast<std::size_t>(k);
        record.favouriteFoods[0][f] = form.Text(kFavouriteFirst + k);
        record.forbiddenFoods[0][f] = form.Text(kForbiddenFirst + k);
    }
    record.telephone = form.Text(kTelephone);
    record.vet = form.Text(kVet);
    record.lastIn = form.Text(kLastIn);
    record.lastOut = form.Text(kLastOut);
    const std::string known = form.Text(kKnown);
    const int rating = TextToInteger(known);
    if (!known.empty() && (rating < 0 || rating > 10)) {
        return Stop(program, "'Known' values must be between 0 and 10", "Known Value Error");
    }
    record.knownRating = rating;
    record.email = form.Text(kEmail);

    // The cats close up only now that every check has passed: an OK stopped
    // by a later check leaves the slots as the rows on the form show them, so
    // the next OK does not take a cat that moved up for one that has left.
    const std::array<int, kCatSlots> moved = SlotsAfterCompaction(record);
    CompactCatEntries(record);
    const bool saved =
        mode == ClientFormMode::New ? SaveNewClient(program) : SaveEditedClient(program);
    if (saved) {
        program.newRegistration = false;
        if (mode == ClientFormMode::Edit) {
            MoveStayCats(program, moved);
        }
    }
    return saved;
}

}  // namespace pawlodge
