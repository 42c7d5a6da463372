#include "help/help_dialogs.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "help/help_commands.h"
#include "ui/dialog_template.h"

namespace pawlodge {
namespace {

// A form over a template: texts and states as the template gives them.
class FakeForm : public Form {
  public:
    // A memo starts empty even when its template has text, so memo text seen later was put there
    // by the dialog's logic. The template is kept by reference and must outlive the form.
    explicit FakeForm(const DialogTemplate& dialog) : dialog_(dialog) {
        for (const auto& c : dialog.controls) {
            texts_[c.id] = c.kind == ControlKind::Memo ? std::string() : c.text;
        }
    }
    int TemplateId() const override { return dialog_.id; }
    // An id the form does not hold gives an empty text and is not added to the map.
    std::string Text(int id) const override {
        auto it = texts_.find(id);
        return it == texts_.end() ? std::string() : it->second;
    }
    void SetText(int id, std::string_view text) override { texts_[id] = std::string(text); }
    // From here on most state is fixed: ticks, lines, selection and title changes are dropped, so
    // a dialog's effect can be seen only through its texts and its close result.
    bool IsTicked(int) const override { return false; }
    void SetTicked(int, bool) override {}
    bool IsShown(int) const override { return true; }
    void Show(int, bool) override {}
    bool IsEnabled(int) const override { return true; }
    void Enable(int, bool) override {}
    std::vector<std::string> Lines(int) const override { return {}; }
    void SetLines(int, std::vector<std::string>) override {}
    void AddLine(int, std::string_view) override {}
    void SetTabStops(int, std::vector<int>) override {}
    int Selection(int) const override { return -1; }
    void SetSelection(int, int) override {}
    std::string Title() const override { return dialog_.title; }
    void SetTitle(std::string_view) override {}
    void Close(int result) override { closedWith = result; }

    // Stays -1 until Close is called, which is how a test tells a dialog that never closed.
    int closedWith = -1;

  private:
    const DialogTemplate& dialog_;
    std::map<int, std::string> texts_;
};

// Holds copies, because the form is gone once RunDialog returns.
struct ShownDialog {
    int id = 0;
    std::string title;
    std::map<int, std::string> texts;  // after the logic's open step
    int result = -1;
};

// Opens each dialog, lets its logic fill it, then presses its first button.
class FakeDesk : public Desk {
  public:
    std::vector<ShownDialog> shown;
    int messages = 0;

    // The order matters: memos are empty before Open, and the texts are copied before Press so
    // that they are what the user would read while the dialog is up.
    int RunDialog(const DialogTemplate& dialog, DialogLogic& logic) override {
        FakeForm form(dialog);
        logic.Open(form);
        ShownDialog record{dialog.id, dialog.title, {}, -1};
        // 0 means no button found yet, so the first button in template order is kept; a template
        // without one gets Press with 0.
        int button = 0;
        for (const auto& c : dialog.controls) {
            record.texts[c.id] = form.Text(c.id);
            if (c.kind == ControlKind::Button && button == 0) {
                button = c.id;
            }
        }
        logic.Press(form, button);
        record.result = form.closedWith;
        shown.push_back(record);
        return form.closedWith;
    }
    // Answers at once and counts the call, so a test can require that no message box came up.
    Answer ShowMessage(std::string_view, std::string_view, MessageButtons, MessageIcon) override {
        ++messages;
        return Answer::Ok;
    }
    std::optional<std::string> BrowseForFolder(std::string_view, std::string_view) override {
        return std::nullopt;
    }
    void Repaint() override {}
    void PumpMessages() override {}
};

// The longest text of a dialog's labels and memos.
std::size_t LongestText(const ShownDialog& dialog) {
    // The map has button captions as well as labels and memos; with no controls the result is 0.
    std::size_t longest = 0;
    for (const auto& [id, text] : dialog.texts) {
        longest = std::max(longest, text.size());
    }
    return longest;
}

TEST(HelpDialogs, EveryTitleOpensItsOwnPageWithTextAndACloseButton) {
    std::set<int> ids;
    for (std::string_view title : kAllHelpTitles) {
        FakeDesk desk;
        ShowHelp(desk, title);
        ASSERT_EQ(desk.shown.size(), 1u) << title;
        const ShownDialog& page = desk.shown[0];
        EXPECT_EQ(page.title, title);
        // The set lives outside the loop, so insert fails as soon as a later title brings an id
        // already seen.
        EXPECT_TRUE(ids.insert(page.id).second) << "two titles share dialog " << page.id;
        // The dialog's title is not among the texts, so a long title cannot satisfy this on its
        // own.
        EXPECT_GT(LongestText(page), 20u) << title;
        EXPECT_NE(page.result, -1) << title << " did not close";

        // Exactly one template carries the title, and it has one button.
        int sameTitle = 0;
        for (const auto& dialog : AllDialogTemplates()) {
            sameTitle += dialog.title == title ? 1 : 0;
        }
        EXPECT_EQ(sameTitle, 1) << title;
        int sameId = 0;
        for (const auto& dialog : AllDialogTemplates()) {
            sameId += dialog.id == page.id ? 1 : 0;
        }
        EXPECT_EQ(sameId, 1) << title << ": another dialog has id " << page.id;
        const DialogTemplate* dialog = FindHelpDialog(title);
        ASSERT_NE(dialog, nullptr);
        int buttons = 0;
        for (const auto& c : dialog->controls) {
            buttons += c.kind == ControlKind::Button ? 1 : 0;
            if (c.kind == ControlKind::Memo) {
                // Help text is for reading, so a memo that can be typed into fails.
                EXPECT_TRUE(c.readOnly) << title;
            }
        }
        EXPECT_EQ(buttons, 1) << title;
        EXPECT_EQ(desk.messages, 0);
    }
}

TEST(HelpDialogs, PagesThatOtherDialogsOpenByNumberHaveTheirIds) {
    const std::pair<std::string_view, int> numbered[] = {
        {kHelpRates, 22},         {kHelpChangeDataSource, 31}, {kHelpDirectoryChoice, 34},
        {kHelpEstablishment, 35}, {kHelpBackup, 43},           {kHelpStandardExtras, 78},
    };
    for (const auto& [title, id] : numbered) {
        const DialogTemplate* dialog = FindHelpDialog(title);
        ASSERT_NE(dialog, nullptr) << title;
        EXPECT_EQ(dialog->id, id) << title;
    }
    // An id outside the two ranges fails: 99 and 1700 pass, 100 and 1800 do not.
    for (std::string_view title : kAllHelpTitles) {
        const int id = FindHelpDialog(title)->id;
        const bool numberedPage = id < 100;
        EXPECT_TRUE(numberedPage || (id >= 1700 && id <= 1799)) << title << " has id " << id;
    }
}

// A title must match exactly: one in lower case or an empty one finds no template, and ShowHelp
// then opens nothing.
TEST(HelpDialogs, UnknownOrNearlyRightTitleShowsNothing) {
    for (std::string_view title :
         {"No Such Help", "", "Backup Help", "client search help", "Client Index"}) {
        FakeDesk desk;
        ShowHelp(desk, title);
        EXPECT_TRUE(desk.shown.empty()) << title;
        EXPECT_EQ(FindHelpDialog(title), nullptr) << title;
    }
}

TEST(HelpDialogs, HelpMenuCommandsOpenTheirPages) {
    // The blank at the end of "Help about Client deletion " is part of the title, and trimming it
    // here would break the comparison.
    const std::pair<int, std::string_view> commands[] = {
        {11845, "Initial Help"},
        {11862, "Advice on Backingup"},
        {11870, "Help on Colour Printing"},
        {11865, "Help about Client deletion "},
        {11848, "How to Change Data Directory"},
        {11873, "What to do in an Emergency"},
        {11847, "About PawLodge"},
    };
    for (const auto& [command, title] : commands) {
        FakeDesk desk;
        EXPECT_TRUE(RunHelpCommand(desk, command, 0)) << command;
        ASSERT_EQ(desk.shown.size(), 1u) << command;
        EXPECT_EQ(desk.shown[0].title, title);
    }
}

TEST(HelpDialogs, CommandTableHoldsEveryHelpMenuCommand) {
    CommandTable table;
    AddHelpCommands(table);
    for (int command : {11845, 11862, 11870, 11865, 11848, 11873, 11847, 11876}) {
        EXPECT_TRUE(table.Has(command)) << command;
    }
    // One below the lowest command in the list, so a table that also took its neighbour would be
    // caught.
    EXPECT_FALSE(table.Has(11844));
}

// Picture 9 has notes of its own, so a command wrongly taken for the picture notes would open a
// dialog here and not pass unnoticed.
TEST(HelpDialogs, OtherCommandsAreNotHandled) {
    for (int command : {0, 11844, 11851, 11877, 21861, -1}) {
        FakeDesk desk;
        EXPECT_FALSE(RunHelpCommand(desk, command, 9)) << command;
        EXPECT_TRUE(desk.shown.empty());
    }
}

TEST(HelpDialogs, AboutNamesTheVersionAndItsMonth) {
    FakeDesk desk;
    RunHelpCommand(desk, kCommandAbout, 0);
    ASSERT_EQ(desk.shown.size(), 1u);
    std::string all;
    // The texts are joined so that the test does not depend on which control holds which words;
    // the line end between them stops a match from running across two controls.
    for (const auto& [id, text] : desk.shown[0].texts) {
        all += text + "\n";
    }
    EXPECT_NE(all.find("(Version 10.07)"), std::string::npos);
    EXPECT_NE(all.find("July 2010"), std::string::npos);
    EXPECT_NE(all.find("Close"), std::string::npos);
}

// Pictures 9 and 10 open dialogs 72 and 73. For the others, such as 11 or -4, the command still
// counts as handled but opens nothing.
TEST(HelpDialogs, PictureNotesShowTheStoryOfThePictureOnShow) {
    struct Case {
        int picture;
        int dialog;  // 0: nothing shown
    };
    for (const Case c : {Case{9, 72}, Case{10, 73}, Case{0, 0}, Case{11, 0}, Case{-4, 0}}) {
        FakeDesk desk;
        EXPECT_TRUE(RunHelpCommand(desk, kCommandSeePictureNotes, c.picture));
        if (c.dialog == 0) {
            EXPECT_TRUE(desk.shown.empty()) << c.picture;
            continue;
        }
        ASSERT_EQ(desk.shown.size(), 1u) << c.picture;
        EXPECT_EQ(desk.shown[0].id, c.dialog);
        EXPECT_GT(LongestText(desk.shown[0]), 200u);
        EXPECT_EQ(desk.shown[0].result, kIdOk);
    }
}

// Reads the templates themselves, since the form above blanks memo texts.
TEST(HelpDialogs, MemoTextsUseWindowsLineEndsAndWindows1252Bytes) {
    for (std::string_view title : kAllHelpTitles) {
        const DialogTemplate* dialog = FindHelpDialog(title);
        ASSERT_NE(dialog, nullptr);
        for (const auto& c : dialog->controls) {
            if (c.kind != ControlKind::Memo) {
                continue;
            }
            for (std::size_t i = 0; i < c.text.size(); ++i) {
                if (c.text[i] == '\n') {
                    // Must stop the test before the next line, where i - 1 would wrap round for a
                    // line feed at the very start.
                    ASSERT_GT(i, 0u);
                    EXPECT_EQ(c.text[i - 1], '\r') << title << " at " << i;
                }
                // Where char is signed, a byte such as 0xA3 would compare as -93 and fail; as
                // unsigned it is 163 and passes. A tab, 0x09, is refused.
                const auto byte = static_cast<unsigned char>(c.text[i]);
                EXPECT_TRUE(byte >= 0x20 || c.text[i] == '\r' || c.text[i] == '\n')
                    << title << " at " << i;
            }
        }
    }
}

TEST(HelpDialogs, PrintJobsPageKeepsThePaperInsertionAdviceWordForWord) {
    const DialogTemplate* dialog = FindHelpDialog(kHelpPrintJobs);
    ASSERT_NE(dialog, nullptr);
    bool found = false;
    for (const auto& c : dialog->controls) {
        // The whole text must be equal, including the blank before the first line end and the two
        // that indent each paper size.
        found = found || c.text == "Paper insertion: \n  A4 Portrait\n  A5 Landscape";
    }
    EXPECT_TRUE(found);
}

}  // namespace
}  // namespace pawlodge
