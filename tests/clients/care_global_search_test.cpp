// The global search: the fields, the case rules, the result lines and the
// two dialogs.
#include "clients/global_search.h"
#include "store/auto_memo.h"
#include "tests/clients/care_fixture.h"

namespace pawlodge::testing {
namespace {

GlobalSearchRequest Request(std::string text, bool caseSpecific,
                            std::initializer_list<SearchField> fields) {
    GlobalSearchRequest request;
    request.text = std::move(text);
    request.caseSpecific = caseSpecific;
    // The enumerator's value is the index into the flags; fields not named here stay unticked.
    for (SearchField field : fields) {
        request.fields[static_cast<int>(field)] = true;
    }
    return request;
}

// Builds the usual result line: a leading space, then surname, first name, value, tag, an empty
// column, the client's number with a space after it, and the stem. For Tom as a cat name this is "
// Smith\tJo\tTom\t(CAT-NAME)\t\t3 \tSmithJo1".
std::string Hit(const ClientRecord& c, const std::string& value, const std::string& tag, int i) {
    return " " + c.surname + "\t" + c.firstName + "\t" + value + "\t" + tag + "\t\t" +
           std::to_string(i) + " \t" + c.stem;
}

std::vector<std::string> Search(const GlobalSearchRequest& request, const ClientRecord& record,
                                std::optional<std::string> memo = std::nullopt) {
    // The 3 stands for the client's number and comes back in the second last column, which is why
    // the expected lines pass 3 to Hit. A memo of nullopt is a client without one.
    return SearchClient(request, record, memo, 3, record.stem);
}

TEST(CareGlobalSearchLines, EachFieldGivesItsTaggedLine) {
    // One record carries "mill" in each field that should be found, mostly in differing values, so
    // a line taken from the wrong field shows up. The cat colours stay empty and must give no
    // line, and the stem keeps its first value although the names change below.
    ClientRecord c = MakeClient("Smith", "Jo", "SmithJo1", {"Tom"});
    c.address = {"1 Mill Lane", "", "", ""};
    c.vet = "Mill Vets";
    c.style = "Mill";
    // Numbers are never lower-cased, so only a lower-case one is found here.
    c.telephone = "mill 1";
    // Only the part before "::" appears in the result: the expected value is "mill 2".
    c.mobile = "mill 2::";
    c.catBreed[0] = "Millbred";
    c.notes = {"Mill", "", "", ""};
    // Neither food is put in the first cell of its table, so the search has to go through rows and
    // columns to find them.
    c.favouriteFoods[0][1] = "Mill fish";
    c.forbiddenFoods[5][2] = "Mill meat";
    c.email = "jo@mill.example";
    c.firstName = "Milly";
    c.surname = "Millers";
    c.catName[1] = "Millie";
    // The order of the rows matters as well: the check of all fields at once joins their lines
    // from top to bottom and expects the search to give the same sequence.
    const struct {
        SearchField field;
        std::vector<std::string> lines;
    } cases[] = {
        {SearchField::Address, {Hit(c, "1 Mill Lane", "(ADDRESS)", 3)}},
        {SearchField::Telephone, {Hit(c, "mill 1", "(TEL)", 3), Hit(c, "mill 2", "(Mob)", 3)}},
        {SearchField::Vet, {Hit(c, "Mill Vets", "(VET)", 3)}},
        {SearchField::Style, {Hit(c, "Mill", "(STYLE)", 3)}},
        {SearchField::Surname, {Hit(c, "Millers", "(SURNAME)", 3)}},
        {SearchField::FirstName, {Hit(c, "Milly", "(FIRST NAME)", 3)}},
        {SearchField::CatName, {Hit(c, "Millie", "(CAT-NAME)", 3)}},
        {SearchField::CatBreed, {Hit(c, "Millbred", "(CAT-BREED)", 3)}},
        {SearchField::Notes,
         {Hit(c, "Mill", "(NOTES)", 3), Hit(c, "Mill memo", "(AUTO-NOTES)", 3)}},
        {SearchField::FavouriteFood, {Hit(c, "Mill fish", "(FAV-FOOD)", 3)}},
        {SearchField::ForbiddenFood, {Hit(c, "Mill meat", "(FORBID-FOOD)", 3)}},
        {SearchField::Email, {Hit(c, "jo@mill.example", "(EMAIL)", 3)}},
        {SearchField::CatColour, {}},
    };
    for (const auto& one : cases) {
        EXPECT_EQ(Search(Request("Mill", false, {one.field}), c, "Mill memo"), one.lines)
            << static_cast<int>(one.field);
    }
    // All fields at once: the same lines in the order of the fields.
    std::vector<std::string> all;
    for (const auto& one : cases) {
        all.insert(all.end(), one.lines.begin(), one.lines.end());
    }
    // Starting from no fields and filling the whole array covers each flag without naming it. The
    // expected result is 14 lines, since Telephone and Notes give two each and CatColour none.
    GlobalSearchRequest every = Request("Mill", false, {});
    every.fields.fill(true);
    EXPECT_EQ(Search(every, c, "Mill memo"), all);
    // No field ticked: nothing.
    EXPECT_TRUE(Search(Request("Mill", false, {}), c, "Mill memo").empty());
}

TEST(CareGlobalSearchLines, CatColourLineNamesAllTheClientsCats) {
    // The colours match for the first and third cat, yet both lines list all three names, each
    // followed by a comma. Unlike other lines these have no tag and no client number, but the stem
    // is still the text after the last tab.
    ClientRecord c = MakeClient("Smith", "Jo", "SmithJo1", {"Tom", "Sue", "Max"});
    c.catColour = {"Ginger", "Black", "ginger tom", "", "", ""};
    EXPECT_EQ(Search(Request("ginger", false, {SearchField::CatColour}), c),
              (std::vector<std::string>{" Smith\tJo\tGinger  (Tom,Sue,Max,) \t\tSmithJo1",
                                        " Smith\tJo\tginger tom  (Tom,Sue,Max,) \t\tSmithJo1"}));
    // With case respected "Ginger" is not in "ginger tom", so one line is left of the two.
    EXPECT_EQ(Search(Request("Ginger", true, {SearchField::CatColour}), c).size(), 1u);
}

TEST(CareGlobalSearchLines, CaseRules) {
    // A match may be just a part of the value, as "Smith" in "Smithers". Case-specific "Smith"
    // misses "smith-jones", while the other mode finds it. An empty text is found in any value.
    const struct {
        const char* value;
        const char* text;
        bool caseSpecific;
        bool found;
    } surnames[] = {
        {"Smith", "Smith", true, true},        {"Smithers", "Smith", true, true},
        {"smith-jones", "Smith", true, false}, {"smith-jones", "Smith", false, true},
        {"SMITH", "smith", false, true},       {"SMITH", "smith", true, false},
        {"Anything", "", true, true},
    };
    for (const auto& s : surnames) {
        ClientRecord c = MakeClient(s.value, "Jo", "SmithJo1");
        EXPECT_EQ(Search(Request(s.text, s.caseSpecific, {SearchField::Surname}), c).size(),
                  s.found ? 1u : 0u)
            << s.value << " / " << s.text << " / " << s.caseSpecific;
    }
    // Numbers are compared as stored: in the case-independent mode a capital
    // in the number is never matched.
    const struct {
        // In the case-independent mode the search text is lower-cased but the number is not. "Ext"
        // becomes "ext", which is missing from "Ext 22" but present in "ext 22".
        const char* telephone;
        const char* text;
        bool caseSpecific;
        bool found;
    } numbers[] = {
        {"Ext 22", "ext", false, false}, {"Ext 22", "Ext", false, false},
        {"Ext 22", "Ext", true, true},   {"ext 22", "ext", false, true},
        {"ext 22", "Ext", false, true},  {"ext 22", "Ext", true, false},
    };
    for (const auto& n : numbers) {
        ClientRecord c = MakeClient("Smith", "Jo", "SmithJo1");
        c.telephone = n.telephone;
        // The same number is stored as the mobile too, so a match gives a (TEL) and a (Mob) line:
        // two or none, never one.
        c.mobile = std::string(n.telephone) + "::";
        EXPECT_EQ(Search(Request(n.text, n.caseSpecific, {SearchField::Telephone}), c).size(),
                  n.found ? 2u : 0u)
            << n.telephone << " / " << n.text << " / " << n.caseSpecific;
    }
}

TEST(CareGlobalSearchLines, EveryValueCountsEmptyOnesAndRepeatsToo) {
    ClientRecord c = MakeClient("Smith", "Jo", "SmithJo1");
    c.notes = {"Bites", "", "Bites", ""};
    EXPECT_EQ(
        Search(Request("bites", false, {SearchField::Notes}), c),
        (std::vector<std::string>{Hit(c, "Bites", "(NOTES)", 3), Hit(c, "Bites", "(NOTES)", 3)}));
    // An empty text matches empty values too: four address lines, and 18 food cells for a client
    // without a single cat.
    EXPECT_EQ(Search(Request("", false, {SearchField::Address}), c).size(), 4u);
    EXPECT_EQ(Search(Request("", false, {SearchField::FavouriteFood}), c).size(), 18u);
}

class CareGlobalSearch : public CareTest {
  protected:
    ClientRecord smith = MakeClient("Smith", "Jo", "SmithJo1", {"Tom"});
    ClientRecord jones = MakeClient("Jones", "Al", "JonesAl2", {"Bob"});

    void SetUp() override {
        // "Ginger" is planted in three places: Smith's cat colour, Jones's notes and Smith's memo.
        // Which lines a search gives then depends on the boxes ticked.
        smith.catColour[0] = "Ginger";
        jones.notes[0] = "Ginger biscuits";
        // The order sets the numbers in the result lines: Jones is 1 and Smith is 2.
        Register({jones, smith});
        AutoMemo memo;
        memo.text = "Ginger tablets";
        Write("SmithJo1.ANT", EncodeAutoMemo(memo));
    }
};

TEST_F(CareGlobalSearch, TickAllUntickAllAndTheMatchingEntries) {
    std::string ticked;
    std::string unticked;
    // The same list of boxes makes both script parts, so each field box is checked after "tick
    // all" and again after "untick all".
    for (int box : kSearchFieldBoxes) {
        ticked += "  expect " + std::to_string(box) + " ticked\n";
        unticked += "  expect " + std::to_string(box) + " unticked\n";
    }
    // Ticking 119 sets all field boxes and ticking 120 clears them, and each of the two clears the
    // other. "GINGER" then finds "Ginger", so the dialog starts in the case-independent mode.
    // Results run client by client in index order, and Smith's colour line comes before his memo
    // line. Lines count from 0, so "select 101 1" takes that colour line, which has no client
    // number, and must still open Jo Smith.
    const RobotResult result =
        Run("command 11777\n"
            "dialog 37\n"
            "  expect 103 ticked\n" +
            unticked + "  tick 119\n" + ticked + "  expect 120 unticked\n  tick 120\n" + unticked +
            "  expect 119 unticked\n"
            "  set 104 \"GINGER\"\n"
            "  tick 113\n"
            "  tick 114\n"
            "  press 118\n"
            "dialog 38\n"
            "  expect 106 shown\n"
            "  expect 101 \" Jones\\tAl\\tGinger biscuits\\t(NOTES)\\t\\t1 \\tJonesAl2\\n"
            " Smith\\tJo\\tGinger  (Tom,) \\t\\tSmithJo1\\n"
            " Smith\\tJo\\tGinger tablets\\t(AUTO-NOTES)\\t\\t2 \\tSmithJo1\"\n"
            "  select 101 1\n"
            "  press 106\n"
            "dialog 12\n"
            "  press 2\n");
    EXPECT_NE(result.transcript.find("\"Mrs Jo Smith\""), std::string::npos);
}

TEST_F(CareGlobalSearch, ShowDetailsOpensTheClientOfTheLineAndDoesNotPrint) {
    // A double click on a line opens the details just as the button does. Pressing 101 there must
    // leave the list of print jobs empty, which the last check looks at.
    const RobotResult result =
        Run("command 11777\n"
            "dialog 37\n  set 104 \"Tom\"\n  tick 111\n  press 118\n"
            "dialog 38\n  dblclick 101 0\n"
            "dialog 12\n  snapshot\n  press 101\n");
    EXPECT_NE(result.transcript.find("Smith"), std::string::npos);
    EXPECT_TRUE(result.jobs.empty());
}

TEST_F(CareGlobalSearch, NoMatchHidesShowDetailsAndShowDetailsNeedsALine) {
    // Three searches in one session. The first ticks no field, so even a text that is on file
    // finds nothing, and the message stands in the list itself below some blank lines. The second
    // has a match but no selected line, so the button gives an error; the next command follows
    // without another press in the results. The third cancels, and no results dialog opens.
    Run("command 11777\n"
        "dialog 37\n  set 104 \"Ginger\"\n  press 118\n"
        "dialog 38\n"
        "  expect 106 hidden\n"
        "  expect 101 \"\\n\\n\\n\\n\\n\\n\\n\\n\\n\\n                     No match found\"\n"
        "  press 1\n"
        "command 11777\n"
        "dialog 37\n  set 104 \"Ginger\"\n  tick 113\n  press 118\n"
        "dialog 38\n  press 106\n"
        "message \"No Line Selected\" \"Error\"\n"
        "command 11777\n"
        "dialog 37\n  press 2\n");
}

}  // namespace
}  // namespace pawlodge::testing
