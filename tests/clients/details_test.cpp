// The lines of the client views and the list of all clients.
#include <cstdint>

#include "clients/client_details.h"
#include "tests/clients/care_fixture.h"
#include "tests/clients/registration_sample_client.h"

namespace pawlodge::testing {
namespace {

// Checks the text built from a client record for the full view, the previous-client view and the
// list of all clients, against literal strings with their tabs and blanks. The two views are
// called directly with the current year passed in, so ages do not depend on the day of the run.
// The list needs a Program with an index and files, so its case registers clients and calls it
// from a test command. Tail cuts off lines already compared, leaving those added at the end; its
// start must not lie beyond the last line.
std::vector<std::string> Tail(const std::vector<std::string>& lines, std::size_t from) {
    return {lines.begin() + static_cast<std::ptrdiff_t>(from), lines.end()};
}

TEST(DetailsLines, SampleClientInFull) {
    ClientRecord r = SampleClient();
    // SampleClient sets only lastIn and lastOut, which give the "Previous Last Visit" line; these
    // two give "Most Recent Visit".
    r.visitIn = "01/03/08";
    r.visitOut = "08/03/08";
    r.firstRegistered = DateValueOf("14/03/05");
    const std::vector<std::string> expected = {
        "Mrs Joanna Smith",
        "Rose Cottage",
        "12 Mill Lane",
        "Little Hinton",
        "HN4 7QT\t\tTel: 01632 960123",
        "\t\tMobile: 07700 900461",
        " ",
        "E-mail: joanna.smith@example.org",
        " ",
        "Vet is - Hinton Vets",
        " ",
        "Cats:",
        "Tiddles\t[f]\tAge=7\tTortoiseshell Moggy\t  Chip+ / Ins-   (Last Vac: 06/07), ",
        "Bob\t[m]\tAge=4\tSeal point Siamese\t  Chip+ / Ins+   (Last Vac: 11/07), ",
        "Sooty\t[M]\tAge= ??\tBlack Persian\t  Chip- / Ins?   (Last Vac: none)",
        " ",
        "Most Recent Visit 01/03/08 -> 08/03/08",
        "Previous Last Visit: 02/01/08 -> 09/01/08",
        "First Registered: 14/03/2005    (Known rating = 7)",
        " ",
        "Notes:",
        "#R# Tiddles needs her tablet each morning",
        "Pays by cheque",
        "Key with neighbour at no. 14",
        " ",
        "Feeding:",
        "Likes:\tChicken, Tuna, Cream",
        "Doesn't Like:\tPork, Milk  ",
        "OFID = SmithJo4 / SmithJo4",
    };
    EXPECT_EQ(ClientDetailsLines(r, "SmithJo4", 2008, false, false), expected);

    const std::vector<std::string> withFiles = ClientDetailsLines(r, "SmithJo4", 2008, true, true);
    EXPECT_EQ(Tail(withFiles, expected.size()),
              (std::vector<std::string>{
                  " ", "                         There are other cats known to  Joanna Smith", " ",
                  "                         There are Special Notes for Joanna"}));
}

TEST(DetailsLines, ClientWithoutCatsOrDatesAndWithOneFood) {
    ClientRecord r;
    r.surname = "Jones";
    r.knownRating = 3;
    // An empty food slot keeps two blanks where a comma and a blank would stand. Fish with two
    // empty slots after it therefore ends in four blanks, and the forbidden foods, all empty, are
    // four blanks alone.
    r.favouriteFoods[0][0] = "Fish";
    const std::vector<std::string> lines = ClientDetailsLines(r, "JonesAl1", 2008, false, false);
    const std::vector<std::string> expected = {
        "  Jones",
        "\t\tTel: ",
        "\t\tMobile: ",
        " ",
        "E-mail: ",
        " ",
        "Vet is - ",
        " ",
        "Cats:",
        " ",
        "Most Recent Visit  -> ",
        "Previous Last Visit:  Not Recorded",
        "First Registered:  Not Recorded  (Known rating - 3)",
        " ",
        "Notes:",
        " ",
        "Feeding:",
        "Likes:\tFish    ",
        "Doesn't Like:\t    ",
        "OFID = JonesAl1 / ",
    };
    EXPECT_EQ(lines, expected);
}

TEST(DetailsLines, FourCatsAllButTheLastEndInAComma) {
    ClientRecord r;
    r.catName = {"A", "B", "C", "D", "", ""};
    r.catBirthYear = {2000, 2001, 2002, 2003, 0, 0};
    r.catSex = {1, 2, 3, 0, 0, 0};
    std::vector<std::string> cats;
    for (const std::string& line : ClientDetailsLines(r, "", 2008, false, false)) {
        // Picks out the cat lines by their one-letter name followed by a tab. The test of the
        // first character is needed because the telephone and mobile lines start with two tabs and
        // would match as well.
        if (line.size() > 2 && line[0] != '\t' && line[1] == '\t') {
            cats.push_back(line);
        }
    }
    ASSERT_EQ(cats.size(), 4u);
    EXPECT_EQ(cats[0], "A\t[M]\tAge=8\t \t  Chip? / Ins?   (Last Vac: none), ");
    EXPECT_EQ(cats[2].substr(0, 6), "C\t[m]\t");
    EXPECT_EQ(cats[3], "D\t[?]\tAge=5\t \t  Chip? / Ins?   (Last Vac: none)");
}

// A year of birth that is unknown or cannot be right (a damaged record)
// shows no age in either view: never the year itself, as "Age=2027" did.
TEST(DetailsLines, UnknownOrImpossibleYearOfBirthShowsNoAge) {
    ClientRecord r;
    r.catName = {"Known", "Never", "Minus", "Later", "Lowest", "Kitten"};
    // The current year 2026 is the last one accepted and gives age 0, while 2027 gives none. For
    // INT32_MIN the subtraction from 2026 would not fit in an int, so the year has to be judged
    // before the age is worked out.
    r.catBirthYear = {2019, 0, -1, 2027, INT32_MIN, 2026};
    const std::vector<std::string> ages = {"Age=7",   "Age= ??", "Age= ??",
                                           "Age= ??", "Age= ??", "Age=0"};
    for (const bool previous : {false, true}) {
        const std::vector<std::string> lines = previous
                                                   ? PreviousClientLines(r, "", 2026)
                                                   : ClientDetailsLines(r, "", 2026, false, false);
        // Counts the cat lines in slot order: it moves on only at a line that starts with the next
        // expected name and a tab. A cat line that is missing or out of order stops the count, and
        // the check after the loop then fails.
        std::size_t cat = 0;
        for (const std::string& line : lines) {
            if (cat < r.catName.size() && line.rfind(r.catName[cat] + "\t", 0) == 0) {
                EXPECT_NE(line.find("\t" + ages[cat] + "\t"), std::string::npos)
                    << (previous ? "previous: " : "full: ") << line;
                ++cat;
            }
        }
        EXPECT_EQ(cat, r.catName.size());
    }
}

TEST(DetailsLines, PreviousClientHasNoMobileAndShortCatLines) {
    ClientRecord r = SampleClient();
    r.firstRegistered = DateValueOf("14/03/05");
    const std::vector<std::string> lines = PreviousClientLines(r, "SmithJo9", 2008);
    ASSERT_GE(lines.size(), 14u);
    EXPECT_EQ(lines[4], "HN4 7QT\t\tTel: 01632 960123");
    EXPECT_EQ(lines[5], " ");
    EXPECT_EQ(lines[11], "Tiddles\t[f]\tAge=7\tTortoiseshell\t(Last Vac: 06/07), ");
    EXPECT_EQ(lines[13], "Sooty\t[M]\tAge= ??\tBlack\t(Last Vac: none)");
    EXPECT_EQ(lines[17], "First Registered: 14/03/05    (Known rating = 7)");
    // The stem passed in comes first and the record's own stem second; they differ here so that a
    // swap would show.
    EXPECT_EQ(lines.back(), "OFID = SmithJo9 / SmithJo4");
    EXPECT_EQ(PreviousClientCaption(r), "Detais of Previous Client Mrs Joanna Smith");
}

class AllClients : public CareTest {};

TEST_F(AllClients, OneLinePerClientWithAtMostThreeCats) {
    ClientRecord four = MakeClient("Abbot", "Al", "AbbotAl1", {"A", "B", "C", "D"});
    four.address = {"1 Lane", "", "Town", ""};
    ClientRecord none = MakeClient("Baker", "Bo", "BakerBo1");
    none.inactive = 1;
    none.address = {"a", "b", "c", "d"};
    // An empty first slot ends the cat list, so Kit in the second slot is not shown and the client
    // is listed with "(No cat)".
    ClientRecord gap = MakeClient("Cole", "Cy", "ColeCy12", {"", "Kit"});
    Register({four, none, gap});
    std::vector<std::string> lines;
    std::string heading;
    // The command takes the results by reference, so both variables must live until Run returns;
    // the checks on them can only come after it.
    commands_[40002] = [&](Program& program) {
        program.rates.inactiveCount = 1;
        program.rates.inactiveSinceDate = "01/01/26";
        lines = AllClientsLines(program);
        heading = AllClientsHeading(program);
    };
    Run("command 40002\nclose\nended\n");
    EXPECT_EQ(lines, (std::vector<std::string>{" Abbot Al\tA,B,C\t1 Lane,Town\tAbbotAl1",
                                               " ....Baker Bo\t(No cat)\ta,b,c,d\tBakerBo1",
                                               " Cole Cy\t(No cat)\t\tColeCy12"}));
    // 18 December 2026 is a Friday.
    EXPECT_EQ(heading,
              "3 Clients are Registered as at: Friday 18 December 2026\n"
              "1 (indented ....) have not been since 01/01/26");
    // The stem must be found again in a line that has the dots of an inactive client and no cat
    // names.
    EXPECT_EQ(StemOfListedClient(lines[1]), "BakerBo1");
}

TEST(DetailsLines, SexLetters) {
    EXPECT_EQ(CatSexLetter(1), 'M');
    EXPECT_EQ(CatSexLetter(2), 'F');
    EXPECT_EQ(CatSexLetter(3), 'm');
    EXPECT_EQ(CatSexLetter(4), 'f');
    EXPECT_EQ(CatSexLetter(0), '?');
}

}  // namespace
}  // namespace pawlodge::testing
