// The walk of the global search over the register's files looks at each
// record in its file's bytes, skipping the fields the sought text does not
// start in. It must find exactly what the search of each decoded client
// finds: no hit hidden, and no old text shown from behind a field's end.
#include "clients/global_search.h"
#include "store/auto_memo.h"
#include "store/client_index.h"
#include "store/client_record_layout.h"
#include "tests/accounts/program_fixture.h"
#include "tests/clients/care_fixture.h"

namespace pawlodge::testing {
namespace {

namespace layout = client_record_layout;

// Puts `text` into a record's bytes at `at`, as a damaged or foreign file
// may hold it (no terminator written).
void Poke(std::string& bytes, std::size_t at, std::string_view text) {
    bytes.replace(at, text.size(), text);
}

class GlobalSearchWalk : public ::testing::Test {
  protected:
    TestProgram t;
    std::vector<std::string> stems;

    void Add(const ClientRecord& record, std::optional<std::string> bytes = std::nullopt) {
        t.files.files[t.Path(record.stem + ".DAT")] = bytes.value_or(EncodeClientRecord(record));
        ASSERT_TRUE(AppendClientEntry(t.program.clientIndex, record.surname, record.stem));
        stems.push_back(record.stem);
    }
    void AddMemo(const std::string& stem, const std::string& text) {
        AutoMemo memo;
        memo.text = text;
        t.files.files[t.Path(stem + ".ANT")] = EncodeAutoMemo(memo);
    }

    // The lines of each client searched as the decoded record it reads as.
    std::vector<std::string> Expected(const GlobalSearchRequest& request) const {
        std::vector<std::string> lines;
        for (std::size_t i = 0; i < stems.size(); ++i) {
            const ClientRecord record = LoadClientRecord(t.files, kDataDirectory, stems[i]).record;
            const Loaded<AutoMemo> memo = LoadAutoMemo(t.files, kDataDirectory, stems[i]);
            const std::optional<std::string> memoText =
                memo.ok() ? std::optional<std::string>(memo.record.text) : std::nullopt;
            for (std::string& line :
                 SearchClient(request, record, memoText, static_cast<int>(i) + 1, stems[i])) {
                lines.push_back(std::move(line));
            }
        }
        return lines;
    }
};

TEST_F(GlobalSearchWalk, FindsWhatTheSearchOfEachDecodedClientFinds) {
    ClientRecord plain = MakeClient("Gingell", "Jo", "GingellJ", {"Tom", "Sue"});
    plain.catColour = {"Ginger", "black", "", "", "", ""};
    plain.notes = {"likes GINGER", "", "", "ginger"};
    plain.telephone = "GINGER 1";
    plain.mobile = "0777 ginger::x ginger";
    plain.email = "jo@ginger.example";
    plain.favouriteFoods[5][2] = "gingernut";
    Add(plain);

    // Old text behind the terminator of a field, and a text running from the
    // end of one full field into the next: neither is in a field's value.
    ClientRecord old = MakeClient("Smith", "Al", "SmithAl1", {"Bob"});
    old.vet = "Vet";
    std::string oldBytes = EncodeClientRecord(old);
    Poke(oldBytes, layout::kVetAt + 4, "ginger");
    Poke(oldBytes, layout::kAddressAt, std::string(ClientRecord::kAddressSize - 3, 'x') + "gin");
    Poke(oldBytes, layout::kAddressAt + ClientRecord::kAddressSize, "ger");
    Add(old, oldBytes);

    // A full field ending with the text.
    ClientRecord full = MakeClient("Brown", "Di", "BrownDi1");
    std::string fullBytes = EncodeClientRecord(full);
    Poke(fullBytes, layout::kAddressAt + 2 * ClientRecord::kAddressSize,
         std::string(ClientRecord::kAddressSize - 6, '.') + "Ginger");
    Add(full, fullBytes);

    // A hit in the memo only; a client whose record file is missing.
    ClientRecord memoOnly = MakeClient("Jones", "Bo", "JonesBo1", {"Max"});
    Add(memoOnly);
    AddMemo("JonesBo1", "Ginger tablets");
    ClientRecord missing = MakeClient("Ghost", "Ed", "GhostEd1");
    ASSERT_TRUE(AppendClientEntry(t.program.clientIndex, missing.surname, missing.stem));
    stems.push_back(missing.stem);
    AddMemo("GhostEd1", "ginger");

    const struct {
        const char* text;
        bool caseSpecific;
    } searches[] = {
        {"ginger", false}, {"GINGER", false}, {"Ginger", true}, {"GINGER", true}, {"r", false},
        {"@", false},      {"", false},       {"gerx", false},  {"1", true},      {"zzz", false},
    };
    for (const auto& s : searches) {
        GlobalSearchRequest request;
        request.text = s.text;
        request.caseSpecific = s.caseSpecific;
        request.fields.fill(true);
        const std::vector<std::string> expected = Expected(request);
        EXPECT_EQ(GlobalSearchLines(t.program, request), expected)
            << "\"" << s.text << "\" " << s.caseSpecific;
        request.fields.fill(false);
        request.fields[static_cast<int>(SearchField::Telephone)] = true;
        EXPECT_EQ(GlobalSearchLines(t.program, request), Expected(request))
            << "\"" << s.text << "\" " << s.caseSpecific << " telephone only";
    }
    // The cases above do hit: six fields of the first client, the full
    // field, both memos.
    GlobalSearchRequest ginger;
    ginger.text = "ginger";
    ginger.fields.fill(true);
    EXPECT_EQ(GlobalSearchLines(t.program, ginger).size(), 9u);
}

}  // namespace
}  // namespace pawlodge::testing
