// The note book ("Make Notes") and the auto memo (Set AutoMemo and the check
// that pops it up).
#include "clients/auto_memo_check.h"
#include "clients/notes_book.h"
#include "clients/pick_client.h"
#include "store/auto_memo.h"
#include "tests/clients/care_fixture.h"

namespace pawlodge::testing {
namespace {

constexpr int kTestCheckMemo = 9902;

class CareNotes : public CareTest {
  protected:
    ClientRecord smith = MakeClient("Smith", "Jo", "SmithJo1", {"Tom"});

    void SetUp() override {
        Register({smith});
        // What the arrival sheet and the account do with their client.
        commands_[kTestCheckMemo] = [](Program& program) {
            if (PickClient(program, kTaskCodeArrivalSheet)) {
                CheckAutoMemo(program);
            }
        };
    }

    // Make Notes: the page typed as `text` and OK pressed.
    std::string Notes(const std::string& text) {
        return "command 11866\n" + Pick("Smith") + "dialog 45\n  set 102 \"" + text +
               "\"\n  press 1\n";
    }
};

TEST_F(CareNotes, NoteBookKeepsItsLinesAndBlankLinesAndReadsBackTheSame) {
    Run(Notes("Feeds at six\\r\\n\\r\\nKey under mat\\r\\n\\r\\n\\r\\n"));
    const std::string saved = "Feeds at six\r\n\r\nKey under mat\r\n\r\n\r\n";
    EXPECT_EQ(Read("SmithJo1.NTS"), saved);
    // Opened again it shows the same page, and OK writes the same bytes.
    Run("command 11866\n" + Pick("Smith") +
        "dialog 45\n"
        "  expect title \"Note Book\"\n"
        "  expect 101 \"Notes for Mrs Jo Smith\"\n"
        "  expect 102 \"Feeds at six\\r\\n\\r\\nKey under mat\\r\\n\\r\\n\\r\\n\"\n"
        "  press 1\n");
    EXPECT_EQ(Read("SmithJo1.NTS"), saved);
}

TEST_F(CareNotes, APageWithoutLetterOrDigitDeletesTheNoteBook) {
    Write("SmithJo1.NTS", "Old notes\r\n");
    Run(Notes("  ...\\r\\n--  ,\\r\\n"));
    EXPECT_FALSE(Exists("SmithJo1.NTS"));
    // An empty page of a client without notes makes no file.
    Run(Notes(""));
    EXPECT_FALSE(Exists("SmithJo1.NTS"));
}

TEST_F(CareNotes, CancelWritesNothing) {
    Write("SmithJo1.NTS", "Old notes\r\n");
    Run("command 11866\n" + Pick("Smith") + "dialog 45\n  set 102 \"\"\n  press 2\n");
    EXPECT_EQ(Read("SmithJo1.NTS"), "Old notes\r\n");
}

TEST(CareNoteBook, LinesOfTheBoxAndOfTheFile) {
    const struct {
        const char* text;
        std::vector<std::string> lines;
    } boxes[] = {
        {"", {}},
        {"one", {"one"}},
        {"one\r\n", {"one"}},
        {"one\r\ntwo", {"one", "two"}},
        {"one\r\n\r\n", {"one", ""}},
        {"one\ntwo\rthree", {"one", "two", "three"}},
    };
    for (const auto& box : boxes) {
        EXPECT_EQ(BoxLines(box.text), box.lines) << box.text;
    }
    EXPECT_EQ(NoteBookLines("a\r\n\r\nb\nc"), (std::vector<std::string>{"a", "", "b", "c"}));
    // A line longer than 499 characters is kept whole over two lines.
    const std::string longLine(600, 'x');
    EXPECT_EQ(EncodeNoteBook({longLine, ""}),
              std::string(499, 'x') + "\r\n" + std::string(101, 'x') + "\r\n\r\n");
    EXPECT_EQ(NoteBookLines(std::string(499, 'y') + "\r\n"),
              (std::vector<std::string>{std::string(499, 'y')}));
}

TEST_F(CareNotes, AutoMemoIsSavedAsAThousandAndOneBytes) {
    Run("command 11868\n" + Pick("Smith") +
        "dialog 62\n"
        "  expect 102 \"\"\n"
        "  expect 9 hidden\n"
        "  set 102 \"Feed at six\\r\\nNo fish\"\n"
        "  press 1\n");
    const std::string bytes = Read("SmithJo1.ANT");
    ASSERT_EQ(bytes.size(), AutoMemo::kSize);
    const std::string text = "Feed at six\r\nNo fish";
    EXPECT_EQ(bytes.substr(0, text.size()), text);
    EXPECT_EQ(bytes.substr(text.size()), std::string(AutoMemo::kSize - text.size(), '\0'));
    // Opened again it holds the memo to add to; Cancel writes nothing.
    Run("command 11868\n" + Pick("Smith") +
        "dialog 62\n"
        "  expect 102 \"Feed at six\\r\\nNo fish\"\n"
        "  set 102 \"Changed\"\n"
        "  press 2\n");
    EXPECT_EQ(Read("SmithJo1.ANT"), bytes);
}

TEST_F(CareNotes, MemoShowsUntilDeletedLeaveKeepsIt) {
    AutoMemo memo;
    memo.text = "Ring before arrival";
    Write("SmithJo1.ANT", EncodeAutoMemo(memo));
    const std::string check = "command 9902\n" + Pick("Smith") +
                              "dialog 63\n"
                              "  expect title \"An Auto Memo exists for Jo Smith\"\n"
                              "  expect 101 \"Ring before arrival\"\n"
                              "  expect 9 hidden\n";
    Run(check + "  press 2\n");
    EXPECT_TRUE(Exists("SmithJo1.ANT"));
    Run(check + "  cancel\n");
    EXPECT_TRUE(Exists("SmithJo1.ANT"));
    Run(check + "  press 1\n");
    EXPECT_FALSE(Exists("SmithJo1.ANT"));
    // Without a memo nothing shows.
    Run("command 9902\n" + Pick("Smith"));
}

TEST_F(CareNotes, AnEmptyMemoStillPopsUp) {
    Run("command 11868\n" + Pick("Smith") + "dialog 62\n  press 1\n");
    EXPECT_EQ(Read("SmithJo1.ANT"), std::string(AutoMemo::kSize, '\0'));
    Run("command 9902\n" + Pick("Smith") + "dialog 63\n  expect 101 \"\"\n  press 2\n");
}

}  // namespace
}  // namespace pawlodge::testing
