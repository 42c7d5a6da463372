#include "clients/global_search.h"

#include "app/state/program.h"
#include "store/auto_memo.h"
#include "store/text_helpers.h"

namespace pawlodge {

namespace {

// The C library's lower case: only A..Z change.
std::string LowerAscii(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return lower;
}

char LowerAsciiChar(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// Whether `value` lower-cased holds `lowerText` (already lower case),
// compared in place so that a scan makes no copy of each field.
bool ContainsLowered(std::string_view value, std::string_view lowerText) {
    if (lowerText.size() > value.size()) {
        return false;
    }
    const std::size_t last = value.size() - lowerText.size();
    for (std::size_t at = 0; at <= last; ++at) {
        std::size_t k = 0;
        while (k < lowerText.size() && LowerAsciiChar(value[at + k]) == lowerText[k]) {
            ++k;
        }
        if (k == lowerText.size()) {
            return true;
        }
    }
    return false;
}

class ClientScan {
  public:
    ClientScan(const GlobalSearchRequest& request, const ClientRecord& record, int position,
               std::string_view stem, std::vector<std::string>& lines)
        : record_(record),
          position_(position),
          stem_(stem),
          lines_(lines),
          caseSpecific_(request.caseSpecific),
          text_(request.caseSpecific ? request.text : LowerAscii(request.text)) {}

    // Numbers are compared as stored, whatever the case mode.
    bool Matches(std::string_view value, bool asStored = false) const {
        if (caseSpecific_ || asStored) {
            return value.find(text_) != std::string_view::npos;
        }
        return ContainsLowered(value, text_);
    }

    void Check(std::string_view value, std::string_view tag, bool asStored = false) {
        if (!Matches(value, asStored)) {
            return;
        }
        std::string line = " " + record_.surname + "\t" + record_.firstName + "\t";
        line += value;
        line += "\t";
        line += tag;
        line += "\t\t" + std::to_string(position_) + " \t";
        line += stem_;
        lines_.push_back(std::move(line));
    }

    void CheckColour(std::string_view colour) {
        if (!Matches(colour)) {
            return;
        }
        std::string cats;
        for (const std::string& name : record_.catName) {
            if (HasAlphanumeric(name)) {
                cats += name + ",";
            }
        }
        std::string line = " " + record_.surname + "\t" + record_.firstName + "\t";
        line += colour;
        line += "  (" + cats + ") \t\t";
        line += stem_;
        lines_.push_back(std::move(line));
    }

  private:
    const ClientRecord& record_;
    int position_;
    std::string_view stem_;
    std::vector<std::string>& lines_;
    bool caseSpecific_;
    std::string text_;
};

template <typename Foods>
void CheckFoods(ClientScan& scan, const Foods& foods, std::string_view tag) {
    for (const auto& group : foods) {
        for (const std::string& food : group) {
            scan.Check(food, tag);
        }
    }
}

}  // namespace

std::vector<std::string> SearchClient(const GlobalSearchRequest& request,
                                      const ClientRecord& record,
                                      const std::optional<std::string>& memo, int position,
                                      std::string_view stem) {
    std::vector<std::string> lines;
    ClientScan scan(request, record, position, stem, lines);
    if (request.Searches(SearchField::Address)) {
        for (const std::string& line : record.address) {
            scan.Check(line, "(ADDRESS)");
        }
    }
    if (request.Searches(SearchField::Telephone)) {
        scan.Check(record.telephone, "(TEL)", true);
        scan.Check(MobileNumber(record), "(Mob)", true);
    }
    if (request.Searches(SearchField::Vet)) {
        scan.Check(record.vet, "(VET)");
    }
    if (request.Searches(SearchField::Style)) {
        scan.Check(record.style, "(STYLE)");
    }
    if (request.Searches(SearchField::Surname)) {
        scan.Check(record.surname, "(SURNAME)");
    }
    if (request.Searches(SearchField::FirstName)) {
        scan.Check(record.firstName, "(FIRST NAME)");
    }
    if (request.Searches(SearchField::CatName)) {
        for (const std::string& name : record.catName) {
            scan.Check(name, "(CAT-NAME)");
        }
    }
    if (request.Searches(SearchField::CatColour)) {
        for (const std::string& colour : record.catColour) {
            scan.CheckColour(colour);
        }
    }
    if (request.Searches(SearchField::CatBreed)) {
        for (const std::string& breed : record.catBreed) {
            scan.Check(breed, "(CAT-BREED)");
        }
    }
    if (request.Searches(SearchField::Notes)) {
        for (const std::string& note : record.notes) {
            scan.Check(note, "(NOTES)");
        }
        if (memo) {
            scan.Check(*memo, "(AUTO-NOTES)");
        }
    }
    if (request.Searches(SearchField::FavouriteFood)) {
        CheckFoods(scan, record.favouriteFoods, "(FAV-FOOD)");
    }
    if (request.Searches(SearchField::ForbiddenFood)) {
        CheckFoods(scan, record.forbiddenFoods, "(FORBID-FOOD)");
    }
    if (request.Searches(SearchField::Email)) {
        scan.Check(record.email, kEmailTag);
    }
    return lines;
}

std::vector<std::string> GlobalSearchLines(Program& program, const GlobalSearchRequest& request) {
    std::vector<std::string> lines;
    const int used = UsedEntryCount(program.clientIndex);
    for (int position = 1; position <= used; ++position) {
        const std::string& stem = program.clientIndex.entries[position].stem;
        // One record reused for every client: no new texts per client.
        LoadClientRecordInto(program.files, program.dataDirectory, stem, program.clientRecord);
        std::optional<std::string> memo;
        if (request.Searches(SearchField::Notes)) {
            Loaded<AutoMemo> loaded = LoadAutoMemo(program.files, program.dataDirectory, stem);
            if (loaded.ok()) {
                memo = std::move(loaded.record.text);
            }
        }
        std::vector<std::string> found =
            SearchClient(request, program.clientRecord, memo, position, stem);
        lines.insert(lines.end(), std::make_move_iterator(found.begin()),
                     std::make_move_iterator(found.end()));
    }
    return lines;
}

std::vector<std::string> NoMatchLines() {
    std::vector<std::string> lines(10);
    lines.emplace_back("                     No match found");
    return lines;
}

}  // namespace pawlodge
