#include "clients/global_search.h"

#include <algorithm>
#include <array>
#include <span>

#include "app/state/program.h"
#include "store/auto_memo.h"
#include "store/byte_codec.h"
#include "store/client_record_layout.h"
#include "store/record_file.h"
#include "store/text_helpers.h"
#include "ui/ascii_case.h"

namespace pawlodge {

namespace {

// Whether `value` lower-cased holds `lowerText` (already lower case),
// compared in place so that a scan makes no copy of each field.
bool ContainsLowered(std::string_view value, std::string_view lowerText) {
    if (lowerText.size() > value.size()) {
        return false;
    }
    const std::size_t last = value.size() - lowerText.size();
    for (std::size_t at = 0; at <= last; ++at) {
        std::size_t k = 0;
        while (k < lowerText.size() && AsciiLower(value[at + k]) == lowerText[k]) {
            ++k;
        }
        if (k == lowerText.size()) {
            return true;
        }
    }
    return false;
}

// Where `text` starts in `bytes` (lower case when case is ignored), every
// place in order, into `starts`. Every field searched is a run of a record's
// bytes, so a field holds the text only where one of these lies inside it: a
// record is looked at with one fast pass over its bytes for the text's first
// character, and only the fields holding a start are measured and compared.
void FindStarts(std::string_view bytes, std::string_view text, bool caseSpecific,
                std::vector<std::size_t>& starts) {
    starts.clear();
    if (text.empty() || text.size() > bytes.size()) {
        return;
    }
    if (caseSpecific) {
        for (std::size_t at = bytes.find(text); at != std::string_view::npos;
             at = bytes.find(text, at + 1)) {
            starts.push_back(at);
        }
        return;
    }
    const char first = text.front();
    const bool letter = first >= 'a' && first <= 'z';
    const char firstForms[] = {first, static_cast<char>(first - 'a' + 'A')};
    const std::string_view rest = text.substr(1);
    const std::size_t last = bytes.size() - text.size();
    for (const char form : std::span(firstForms, letter ? 2 : 1)) {
        for (std::size_t at = bytes.find(form); at != std::string_view::npos && at <= last;
             at = bytes.find(form, at + 1)) {
            const std::string_view after = bytes.substr(at + 1, rest.size());
            if (std::equal(after.begin(), after.end(), rest.begin(),
                           [](char c, char lower) { return AsciiLower(c) == lower; })) {
                starts.push_back(at);
            }
        }
    }
    if (letter) {
        std::sort(starts.begin(), starts.end());
    }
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

// The fields of a record file's bytes, read as the decoder reads them; a
// field in which the sought text does not start is left empty, unmeasured
// (it cannot hold the text), unless `whole` asks for its value.
class FieldViews {
  public:
    FieldViews(std::string_view bytes, const std::vector<std::size_t>* starts, std::size_t textSize)
        : bytes_(bytes), starts_(starts), textSize_(textSize) {}

    std::string_view View(std::size_t at, std::size_t size, bool whole = false) const {
        return whole || MayHold(at, size) ? field_bytes::Text(bytes_, at, size)
                                          : std::string_view();
    }

    template <std::size_t N>
    void ViewRun(std::array<std::string_view, N>& views, std::size_t at, std::size_t size,
                 bool whole = false) const {
        for (std::size_t i = 0; i < N; ++i) {
            views[i] = View(at + i * size, size, whole);
        }
    }

  private:
    bool MayHold(std::size_t at, std::size_t size) const {
        if (starts_ == nullptr) {
            return true;
        }
        const auto start = std::lower_bound(starts_->begin(), starts_->end(), at);
        return start != starts_->end() && *start + textSize_ <= at + size;
    }

    std::string_view bytes_;
    const std::vector<std::size_t>* starts_;  // null: every field in full
    std::size_t textSize_;
};

// The texts of a record file's bytes. The names that head every line are
// always read in full; with `starts` (see FindStarts) the other fields only
// where the text starts in them.
SearchedTexts TextsOf(std::string_view bytes, const std::vector<std::size_t>* starts,
                      std::size_t textSize) {
    namespace at = client_record_layout;
    using R = ClientRecord;
    const FieldViews fields(bytes, starts, textSize);
    SearchedTexts t;
    t.style = fields.View(at::kStyleAt, R::kStyleSize);
    t.firstName = fields.View(at::kFirstNameAt, R::kFirstNameSize, true);
    t.telephone = fields.View(at::kTelephoneAt, R::kTelephoneSize);
    t.vet = fields.View(at::kVetAt, R::kVetSize);
    t.surname = fields.View(at::kSurnameAt, R::kSurnameSize, true);
    t.email = fields.View(at::kEmailAt, R::kEmailSize);
    t.mobile = fields.View(at::kMobileAt, R::kMobileSize);
    fields.ViewRun(t.address, at::kAddressAt, R::kAddressSize);
    fields.ViewRun(t.catColour, at::kCatColourAt, R::kCatColourSize);
    fields.ViewRun(t.catName, at::kCatNameAt, R::kCatNameSize, true);
    fields.ViewRun(t.catBreed, at::kCatBreedAt, R::kCatBreedSize);
    fields.ViewRun(t.notes, at::kNotesAt, R::kNoteSize);
    constexpr std::size_t kGroupSize = kFoodsPerGroup * R::kFoodSize;
    for (std::size_t g = 0; g < kFoodGroups; ++g) {
        fields.ViewRun(t.favouriteFoods[g], at::kFavouriteFoodsAt + g * kGroupSize, R::kFoodSize);
        fields.ViewRun(t.forbiddenFoods[g], at::kForbiddenFoodsAt + g * kGroupSize, R::kFoodSize);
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
        std::string line = Names(value.size() + tag.size() + stem_.size() + 16);
        line += value;
        line += "\t";
        line += tag;
        line += "\t\t";
        line += std::to_string(position_);
        line += " \t";
        line += stem_;
        lines_.push_back(std::move(line));
    }

    void CheckColour(std::string_view colour) {
        if (!Matches(colour)) {
            return;
        }
        std::size_t catsSize = 0;
        for (const std::string_view name : record_.catName) {
            catsSize += name.size() + 1;
        }
        std::string line = Names(colour.size() + catsSize + stem_.size() + 8);
        line += colour;
        line += "  (";
        for (const std::string_view name : record_.catName) {
            if (HasAlphanumeric(name)) {
                line += name;
                line += ',';
            }
        }
        line += ") \t\t";
        line += stem_;
        lines_.push_back(std::move(line));
    }

  private:
    // The start of a line, with room for `more` characters after it.
    std::string Names(std::size_t more) const {
        std::string line;
        line.reserve(record_.surname.size() + record_.firstName.size() + 3 + more);
        line += " ";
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
    return request.caseSpecific ? request.text : AsciiLowerCase(request.text);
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
    ReadResult memoRead;
    std::vector<std::size_t> starts;
    for (int position = 1; position <= used; ++position) {
        const std::string& stem = program.clientIndex.entries[position].stem;
        ReadClientFileInto(program.files, program.dataDirectory, stem, kClientRecordExtension,
                           ClientRecord::kSize, read);
        std::optional<std::string> memo;
        if (request.Searches(SearchField::Notes)) {
            ReadClientFileInto(program.files, program.dataDirectory, stem, kAutoMemoExtension,
                               AutoMemo::kSize, memoRead);
            if (memoRead.ok()) {
                memo = DecodeAutoMemo(memoRead.bytes).text;
            }
        }
        const std::string_view bytes = read.ok() ? std::string_view(read.bytes) : "";
        if (text.empty()) {
            Search(request, text, TextsOf(bytes, nullptr, 0), memo, position, stem, lines);
            continue;
        }
        FindStarts(bytes, text, request.caseSpecific, starts);
        if (!starts.empty() || (memo && memo->size() >= text.size())) {
            Search(request, text, TextsOf(bytes, &starts, text.size()), memo, position, stem,
                   lines);
        }
    }
    if (used >= 1) {
        DecodeClientRecordInto(read, program.clientRecord);
    }
    return lines;
}

std::vector<std::string> NoMatchLines() {
    std::vector<std::string> lines(10);
    lines.emplace_back("                     No match found");
    return lines;
}

}  // namespace pawlodge
