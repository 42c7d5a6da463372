#include "clients/global_search.h"

#include <algorithm>
#include <array>

#include "app/state/program.h"
#include "store/auto_memo.h"
#include "store/byte_codec.h"
#include "store/client_record_layout.h"
#include "store/record_file.h"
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

// The texts a search looks at: viewed in a decoded record, or straight in the
// bytes of a record file (read as the decoder reads them), so that a walk over
// the register decodes no record it only searches.
struct SearchedTexts {
    std::string_view style, firstName, telephone, vet, surname, email, mobile;
    std::array<std::string_view, kAddressLines> address{};
    std::array<std::string_view, kCatSlots> catColour{}, catName{}, catBreed{};
    std::array<std::string_view, kNoteLines> notes{};
    std::array<std::array<std::string_view, kFoodsPerGroup>, kFoodGroups> favouriteFoods{},
        forbiddenFoods{};
};

template <std::size_t N>
void ViewAll(std::array<std::string_view, N>& views, const std::array<std::string, N>& texts) {
    std::copy(texts.begin(), texts.end(), views.begin());
}

SearchedTexts TextsOf(const ClientRecord& r) {
    SearchedTexts t;
    t.style = r.style;
    t.firstName = r.firstName;
    t.telephone = r.telephone;
    t.vet = r.vet;
    t.surname = r.surname;
    t.email = r.email;
    t.mobile = r.mobile;
    ViewAll(t.address, r.address);
    ViewAll(t.catColour, r.catColour);
    ViewAll(t.catName, r.catName);
    ViewAll(t.catBreed, r.catBreed);
    ViewAll(t.notes, r.notes);
    for (std::size_t g = 0; g < kFoodGroups; ++g) {
        ViewAll(t.favouriteFoods[g], r.favouriteFoods[g]);
        ViewAll(t.forbiddenFoods[g], r.forbiddenFoods[g]);
    }
    return t;
}

template <std::size_t N>
void ViewRun(std::array<std::string_view, N>& views, std::string_view bytes, std::size_t at,
             std::size_t size) {
    for (std::size_t i = 0; i < N; ++i) {
        views[i] = field_bytes::Text(bytes, at + i * size, size);
    }
}

SearchedTexts TextsOf(std::string_view bytes) {
    namespace at = client_record_layout;
    using R = ClientRecord;
    SearchedTexts t;
    t.style = field_bytes::Text(bytes, at::kStyleAt, R::kStyleSize);
    t.firstName = field_bytes::Text(bytes, at::kFirstNameAt, R::kFirstNameSize);
    t.telephone = field_bytes::Text(bytes, at::kTelephoneAt, R::kTelephoneSize);
    t.vet = field_bytes::Text(bytes, at::kVetAt, R::kVetSize);
    t.surname = field_bytes::Text(bytes, at::kSurnameAt, R::kSurnameSize);
    t.email = field_bytes::Text(bytes, at::kEmailAt, R::kEmailSize);
    t.mobile = field_bytes::Text(bytes, at::kMobileAt, R::kMobileSize);
    ViewRun(t.address, bytes, at::kAddressAt, R::kAddressSize);
    ViewRun(t.catColour, bytes, at::kCatColourAt, R::kCatColourSize);
    ViewRun(t.catName, bytes, at::kCatNameAt, R::kCatNameSize);
    ViewRun(t.catBreed, bytes, at::kCatBreedAt, R::kCatBreedSize);
    ViewRun(t.notes, bytes, at::kNotesAt, R::kNoteSize);
    constexpr std::size_t kGroupSize = kFoodsPerGroup * R::kFoodSize;
    for (std::size_t g = 0; g < kFoodGroups; ++g) {
        ViewRun(t.favouriteFoods[g], bytes, at::kFavouriteFoodsAt + g * kGroupSize, R::kFoodSize);
        ViewRun(t.forbiddenFoods[g], bytes, at::kForbiddenFoodsAt + g * kGroupSize, R::kFoodSize);
    }
    return t;
}

class ClientScan {
  public:
    ClientScan(const GlobalSearchRequest& request, std::string_view text,
               const SearchedTexts& record, int position, std::string_view stem,
               std::vector<std::string>& lines)
        : record_(record),
          position_(position),
          stem_(stem),
          lines_(lines),
          caseSpecific_(request.caseSpecific),
          text_(text) {}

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
        std::string line = Names();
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
        for (const std::string_view name : record_.catName) {
            if (HasAlphanumeric(name)) {
                cats += name;
                cats += ',';
            }
        }
        std::string line = Names();
        line += colour;
        line += "  (" + cats + ") \t\t";
        line += stem_;
        lines_.push_back(std::move(line));
    }

  private:
    std::string Names() const {
        std::string line = " ";
        line += record_.surname;
        line += "\t";
        line += record_.firstName;
        line += "\t";
        return line;
    }

    const SearchedTexts& record_;
    int position_;
    std::string_view stem_;
    std::vector<std::string>& lines_;
    bool caseSpecific_;
    std::string_view text_;
};

template <typename Foods>
void CheckFoods(ClientScan& scan, const Foods& foods, std::string_view tag) {
    for (const auto& group : foods) {
        for (const std::string_view food : group) {
            scan.Check(food, tag);
        }
    }
}

// The text looked for: lower-cased once when case is ignored.
std::string SoughtText(const GlobalSearchRequest& request) {
    return request.caseSpecific ? request.text : LowerAscii(request.text);
}

void Search(const GlobalSearchRequest& request, std::string_view text, const SearchedTexts& record,
            const std::optional<std::string>& memo, int position, std::string_view stem,
            std::vector<std::string>& lines) {
    ClientScan scan(request, text, record, position, stem, lines);
    if (request.Searches(SearchField::Address)) {
        for (const std::string_view line : record.address) {
            scan.Check(line, "(ADDRESS)");
        }
    }
    if (request.Searches(SearchField::Telephone)) {
        scan.Check(record.telephone, "(TEL)", true);
        scan.Check(record.mobile.substr(0, record.mobile.find("::")), "(Mob)", true);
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
        for (const std::string_view name : record.catName) {
            scan.Check(name, "(CAT-NAME)");
        }
    }
    if (request.Searches(SearchField::CatColour)) {
        for (const std::string_view colour : record.catColour) {
            scan.CheckColour(colour);
        }
    }
    if (request.Searches(SearchField::CatBreed)) {
        for (const std::string_view breed : record.catBreed) {
            scan.Check(breed, "(CAT-BREED)");
        }
    }
    if (request.Searches(SearchField::Notes)) {
        for (const std::string_view note : record.notes) {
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
}

}  // namespace

std::vector<std::string> SearchClient(const GlobalSearchRequest& request,
                                      const ClientRecord& record,
                                      const std::optional<std::string>& memo, int position,
                                      std::string_view stem) {
    std::vector<std::string> lines;
    Search(request, SoughtText(request), TextsOf(record), memo, position, stem, lines);
    return lines;
}

std::vector<std::string> GlobalSearchLines(Program& program, const GlobalSearchRequest& request) {
    std::vector<std::string> lines;
    const std::string text = SoughtText(request);
    const int used = UsedEntryCount(program.clientIndex);
    // Each client is searched in its file's bytes; only the last one read is
    // decoded, into the current record, which a full load of every client in
    // turn would leave holding it.
    ReadResult read;
    for (int position = 1; position <= used; ++position) {
        const std::string& stem = program.clientIndex.entries[position].stem;
        read = ReadClientFile(program.files, program.dataDirectory, stem, kClientRecordExtension,
                              ClientRecord::kSize);
        std::optional<std::string> memo;
        if (request.Searches(SearchField::Notes)) {
            Loaded<AutoMemo> loaded = LoadAutoMemo(program.files, program.dataDirectory, stem);
            if (loaded.ok()) {
                memo = std::move(loaded.record.text);
            }
        }
        const std::string_view bytes = read.ok() ? std::string_view(read.bytes) : "";
        Search(request, text, TextsOf(bytes), memo, position, stem, lines);
    }
    if (used >= 1) {
        if (read.ok()) {
            DecodeClientRecordInto(read.bytes, program.clientRecord);
        } else {
            program.clientRecord = ClientRecord{};
        }
    }
    return lines;
}

std::vector<std::string> NoMatchLines() {
    std::vector<std::string> lines(10);
    lines.emplace_back("                     No match found");
    return lines;
}

}  // namespace pawlodge
