// The lines of the client views.
#include "clients/client_details.h"

#include "app/state/program.h"
#include "clients/client_text.h"
#include "clients/notes_book.h"
#include "store/client_record_fields.h"
#include "store/dates.h"
#include "store/departed_cats.h"
#include "store/record_file.h"

namespace pawlodge {

namespace {

// The client form stores 2 for "c+", 1 for "c-" and 0 when its box holds neither, so every value
// but 1 and 2 reads as not known.
const char* ChipText(int chipped) {
    return chipped == 2 ? "Chip+" : chipped == 1 ? "Chip-" : "Chip?";
}

const char* InsuranceText(int insured) {
    return insured == 2 ? "Ins+" : insured == 1 ? "Ins-" : "Ins?";
}

// "(Last Vac: mm/yy)"; a cat never vaccinated here says so.
std::string LastVacPart(std::int32_t catLastVac) {
    if (catLastVac <= 0) {
        return "(Last Vac: none)";
    }
    // Only the month and a two-figure year are shown: a vaccination in March 2024 gives "(Last
    // Vac: 03/24)".
    const CalendarDay day = CalendarDayOf(catLastVac);
    return FormatText("(Last Vac: %02d/%02d)", day.month, day.year % 100);
}

// CatAge gives no value when no age can be worked out from the year of birth, and the question
// marks then stand in for a number.
std::string AgePart(int thisYear, int birthYear) {
    const std::optional<int> age = CatAge(thisYear, birthYear);
    return age ? FormatText("Age=%d", *age) : std::string("Age= ??");
}

enum class View { Full, Previous };

// Builds the line of the cat in slot `s`. The full view adds breed, chip and insurance; both views
// end with the last vaccination. The tabs fall on kClientDetailsTabStops, so adding or removing
// one shifts the columns after it.
std::string CatLine(const ClientRecord& record, std::size_t s, int thisYear, View view) {
    const std::string age = AgePart(thisYear, record.catBirthYear[s]);
    const char sex = CatSexLetter(record.catSex[s]);
    std::string line;
    if (view == View::Full) {
        line = FormatText("%s\t[%c]\t%s\t%s %s\t  %s / %s   ", record.catName[s].c_str(), sex,
                          age.c_str(), record.catColour[s].c_str(), record.catBreed[s].c_str(),
                          ChipText(record.catChipped[s]), InsuranceText(record.catInsured[s]));
    } else {
        line = FormatText("%s\t[%c]\t%s\t%s\t", record.catName[s].c_str(), sex, age.c_str(),
                          record.catColour[s].c_str());
    }
    line += LastVacPart(record.catLastVac[s]);
    // The bound is tested first, so the last slot never reads past the array. Only the very next
    // slot counts: a cat followed by an empty slot gets no comma.
    if (s + 1 < kCatSlots && !record.catName[s + 1].empty()) {
        line += ", ";
    }
    return line;
}

// "Fish, Chicken  Tuna": a comma after an entry only when the next is filled.
std::string FoodList(const std::array<std::string, kFoodsPerGroup>& foods) {
    // With "Fish", "Chicken" and an empty third food, c1 is a comma and c2 a blank, which gives
    // "Fish, Chicken" and two trailing blanks.
    const char c1 = foods[1].empty() ? ' ' : ',';
    const char c2 = foods[2].empty() ? ' ' : ',';
    return FormatText("%s%c %s%c %s", foods[0].c_str(), c1, foods[1].c_str(), c2, foods[2].c_str());
}

// Builds the page for both the active and the past client, so a change here shows in both views.
// `view` decides the mobile line, the length of the cat lines and the form of the registration
// year.
std::vector<std::string> DetailsLines(const ClientRecord& record, std::string_view currentStem,
                                      int thisYear, View view) {
    std::vector<std::string> lines;
    lines.push_back(FullName(record));
    // Empty lines among the first three are left out. The fourth is added even when empty, because
    // it shares its line with the telephone number.
    for (std::size_t i = 0; i < 3; ++i) {
        if (!record.address[i].empty()) {
            lines.push_back(record.address[i]);
        }
    }
    lines.push_back(record.address[3] + "\t\tTel: " + record.telephone);
    if (view == View::Full) {
        lines.push_back("\t\tMobile: " + MobileNumber(record));
    }
    lines.push_back(" ");
    lines.push_back("E-mail: " + record.email);
    lines.push_back(" ");
    lines.push_back("Vet is - " + record.vet);
    lines.push_back(" ");
    lines.push_back("Cats:");
    for (std::size_t s = 0; s < kCatSlots; ++s) {
        if (!record.catName[s].empty()) {
            lines.push_back(CatLine(record, s, thisYear, view));
        }
    }
    lines.push_back(" ");
    lines.push_back("Most Recent Visit " + record.visitIn + " -> " + record.visitOut);
    lines.push_back(record.lastIn.empty()
                        ? std::string("Previous Last Visit:  Not Recorded")
                        : "Previous Last Visit: " + record.lastIn + " -> " + record.lastOut);
    // Zero or less means that no date was stored, so it must not reach CalendarDayOf.
    if (record.firstRegistered <= 0) {
        lines.push_back(
            FormatText("First Registered:  Not Recorded  (Known rating - %d)", record.knownRating));
    } else {
        const CalendarDay day = CalendarDayOf(record.firstRegistered);
        // The past client's page counts its two-figure year from 2000.
        const int year = view == View::Full ? day.year : day.year - 2000;
        // %02d sets a least width, not a limit: for 2015 the full view prints all four figures,
        // and the past client's page prints 15.
        lines.push_back(FormatText("First Registered: %02d/%02d/%02d    (Known rating = %d)",
                                   day.day, day.month, year, record.knownRating));
    }
    lines.push_back(" ");
    lines.push_back("Notes:");
    for (const std::string& note : record.notes) {
        if (!note.empty()) {
            lines.push_back(note);
        }
    }
    lines.push_back(" ");
    lines.push_back("Feeding:");
    // Only the first group of each food list is shown, the same group that the client form fills.
    lines.push_back("Likes:\t" + FoodList(record.favouriteFoods[0]));
    lines.push_back("Doesn't Like:\t" + FoodList(record.forbiddenFoods[0]));
    // The two stems differ when the record shown was loaded without its client being picked.
    lines.push_back("OFID = " + std::string(currentStem) + " / " + record.stem);
    return lines;
}

// Tests for a file by reading it and keeping only the status, so a file that is there but cannot
// be read counts as missing.
bool CanRead(const Program& program, std::string_view stem, std::string_view extension) {
    return ReadClientFile(program.files, program.dataDirectory, stem, extension, 1).ok();
}

// The non-empty texts 0..count-1, joined by commas, added to `out`.
template <typename TextAt>
void AppendCommaList(std::string& out, int count, TextAt textAt) {
    // `out` may hold text already and leading texts may be empty, so neither out.empty() nor i ==
    // 0 could tell whether a comma is due. The texts "", "Tom", "Sam" add "Tom,Sam".
    bool first = true;
    for (int i = 0; i < count; ++i) {
        const std::string_view text = textAt(i);
        if (text.empty()) {
            continue;
        }
        if (!first) {
            out += ',';
        }
        out += text;
        first = false;
    }
}

}  // namespace

// These codes are the ones the client form stores for the same letters, so the two must change
// together. Case matters: 'M' is 1 but 'm' is 3. An empty box is stored as 0 and shows as '?'.
char CatSexLetter(int catSex) {
    switch (catSex) {
        case 1:
            return 'M';
        case 2:
            return 'F';
        case 3:
            return 'm';
        case 4:
            return 'f';
        default:
            return '?';
    }
}

// Takes the two flags from the caller and touches no files itself. The extra lines go after the
// common page, each with a blank line before it.
std::vector<std::string> ClientDetailsLines(const ClientRecord& record,
                                            std::string_view currentStem, int thisYear,
                                            bool otherCats, bool specialNotes) {
    std::vector<std::string> lines = DetailsLines(record, currentStem, thisYear, View::Full);
    if (otherCats) {
        lines.push_back(" ");
        lines.push_back("                         There are other cats known to  " +
                        record.firstName + " " + record.surname);
    }
    if (specialNotes) {
        lines.push_back(" ");
        lines.push_back("                         There are Special Notes for " + record.firstName);
    }
    return lines;
}

// Gathers what the details view needs in one go, so that the lines and the two flags describe the
// same client at the same moment.
ClientDetails ComposeClientDetails(const Program& program) {
    const ClientRecord& record = program.clientRecord;
    // The files go with the record's own stem (the client shown may have
    // been loaded from a list without being picked).
    const std::string& stem = record.stem.empty() ? program.currentStem : record.stem;
    ClientDetails details;
    // Either file is enough, and the second is read only when the first cannot be.
    details.otherCats = CanRead(program, stem, kCatNoteFileExtension) ||
                        CanRead(program, stem, kDepartedCatFileExtension);
    details.specialNotes = CanRead(program, stem, kNoteBookExtension);
    // The current stem is passed here, not the local `stem`, because the "OFID" line sets it
    // beside the record's own.
    details.lines = ClientDetailsLines(record, program.currentStem, CalendarYear(program.Now()),
                                       details.otherCats, details.specialNotes);
    return details;
}

std::vector<std::string> PreviousClientLines(const ClientRecord& record,
                                             std::string_view currentStem, int thisYear) {
    return DetailsLines(record, currentStem, thisYear, View::Previous);
}

std::string PreviousClientCaption(const ClientRecord& record) {
    return "Detais of Previous Client " + FullName(record);
}

std::string AllClientsHeading(const Program& program) {
    const CalendarDay today = CalendarDayOf(program.Now());
    // The names are copied into strings because %s needs a terminated text, which a string view
    // does not promise; the copies last until the call returns. Months count from 1 and the table
    // from 0, hence the minus one. The inactive count and its date come from program.rates and are
    // not counted here.
    return FormatText(
        "%d Clients are Registered as at: %s %d %s %d\n%d (indented ....) have not been since %s",
        UsedEntryCount(program.clientIndex),
        std::string(kDayNames[static_cast<std::size_t>(today.weekday)]).c_str(), today.day,
        std::string(kMonthNames[static_cast<std::size_t>(today.month - 1)]).c_str(), today.year,
        program.rates.inactiveCount, program.rates.inactiveSinceDate.c_str());
}

// Overwrites program.clientRecord but leaves currentStem alone, so afterwards the two may belong
// to different clients.
std::vector<std::string> AllClientsLines(Program& program) {
    namespace field = client_record_fields;
    std::vector<std::string> lines;
    const int count = UsedEntryCount(program.clientIndex);
    // The listed fields are read straight from each file's bytes; only the
    // last client read is decoded, into the current record, which a full load
    // of every client in turn would leave holding it.
    ReadResult read;
    // Index positions run from 1 to count. `read` is declared outside the loop so that the last
    // client's bytes are still there for the decoding below.
    for (int p = 1; p <= count; ++p) {
        const ClientIndexEntry& entry = program.clientIndex.entries[static_cast<std::size_t>(p)];
        ReadClientFileInto(program.files, program.dataDirectory, entry.stem, kClientRecordExtension,
                           ClientRecord::kSize, read);
        // A client whose file cannot be read is given empty bytes and still gets a line, which
        // ends in the stem from the index.
        const std::string_view bytes = read.ok() ? std::string_view(read.bytes) : "";
        std::string line = " ";
        // These dots are the "indented ...." that the heading speaks of.
        if (field::Inactive(bytes) != 0) {
            line += "....";
        }
        line += field::Surname(bytes);
        line += ' ';
        line += field::FirstName(bytes);
        line += '\t';
        // The first slot alone decides whether there is a cat; otherwise the names in the first
        // three slots are listed, skipping empty ones.
        if (field::CatName(bytes, 0).empty()) {
            line += "(No cat)";
        } else {
            AppendCommaList(line, 3, [bytes](int i) { return field::CatName(bytes, i); });
        }
        line += '\t';
        AppendCommaList(line, kAddressLines,
                        [bytes](int i) { return field::AddressLine(bytes, i); });
        line += '\t';
        // The stem must stay the last column, since StemOfListedClient takes whatever follows the
        // last tab.
        line += entry.stem;
        lines.push_back(std::move(line));
    }
    // With an empty index nothing was read, and the current record is left as it was.
    if (count >= 1) {
        DecodeClientRecordInto(read, program.clientRecord);
    }
    return lines;
}

// For a line ending in "\tHigh Street\tABC" the last tab stands before "ABC", which is returned. A
// line without a tab is returned whole.
std::string StemOfListedClient(std::string_view line) {
    const std::size_t tab = line.rfind('\t');
    return std::string(tab == std::string_view::npos ? line : line.substr(tab + 1));
}

}  // namespace pawlodge
