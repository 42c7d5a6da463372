// The statements inside a dialog, against a dialog with every kind of control.

#include <gtest/gtest.h>

#include "tests/robot/fake_program.h"

namespace pawlodge::testing {
namespace {

// Command 5 opens the dialog and RunDialog does not return until it is closed, so the body of each
// script runs while the program waits inside that call. By the time a test checks anything the
// form is gone, so the press hook copies its values into the fixture first.
class RobotDialogTest : public ::testing::Test {
  protected:
    RobotDialogTest() {
        program_.commands[5] = [this](Services& s) {
            result_ = s.desk.RunDialog(every_, logic_);
            // Reached only when RunDialog has returned, so typed_ stays empty if a failure unwinds
            // the program inside the dialog.
            typed_ = text11_;
        };
        // Lines count from 0, and "Brown" is also the beginning of "Browning", so that one prefix
        // fits two lines.
        logic_.open = [](Form& form) { form.SetLines(17, {"Adams", "Brown", "Browning"}); };
        logic_.press = [this](Form& form, int id) {
            // The values must be read before the default press below, because that is what closes
            // the dialog.
            text11_ = form.Text(11);
            memo_ = form.Text(12);
            selection_ = form.Selection(17);
            // Goes to a plain DialogLogic, not to logic_, whose Press would call this lambda again
            // without end.
            DialogLogic().Press(form, id);
        };
    }

    // Runs "start", "command 5", "dialog 1101", then `body`.
    RobotResult Run(const std::string& body) {
        return RunRobotScript("start\ncommand 5\ndialog 1101\n" + body, folder_.Options(),
                              Factory(program_));
    }

    RobotFolder folder_;
    FakeProgram program_;
    // Shared by the runs of one test, so its `seen` list goes on growing until the test clears it.
    FakeLogic logic_;
    const DialogTemplate every_ = EveryKindTemplate();
    int result_ = -1;
    std::string text11_;
    std::string typed_;
    std::string memo_;
    // No line has the number -2, so an expected selection can only come from the press hook.
    int selection_ = -2;
};

TEST_F(RobotDialogTest, SetCutsAtTheLimitAndMemosTakeLineBreaks) {
    // Edit 11 has a limit of 5, so eight letters become "Abcde". Memo 12 has limit 0 and keeps its
    // line break and all eight characters.
    const RobotResult r =
        Run("set 11 \"Abcdefgh\"\nset 12 \"one\\r\\ntwo\"\nexpect 11 \"Abcde\"\npress 1\n");
    EXPECT_EQ(r.exitStatus, 0) << r.Errors();
    EXPECT_EQ(typed_, "Abcde");
    EXPECT_EQ(memo_, "one\r\ntwo");
    EXPECT_EQ(result_, 1);
}

TEST_F(RobotDialogTest, TickingARadioClearsItsGroupOnlyAndTellsTheLogic) {
    const RobotResult r = Run(R"(tick 15
expect 15 unticked
)");
    EXPECT_EQ(r.exitStatus, 1);  // 15 is hidden: no person can click it
    // Drops what the first script left behind, so that the comparison below sees the second run
    // alone.
    logic_.seen.clear();
    const RobotResult ok = Run(R"(tick 16
tick 13
untick 13
expect 16 ticked
cancel
)");
    EXPECT_EQ(ok.exitStatus, 0) << ok.Errors();
    // FakeLogic reads IsTicked while it is being told, so "on" and "off" also prove that the
    // control changes before the logic hears of it. The default Cancel goes on to a press of
    // button 2, which explains the last two entries and the result of 2.
    EXPECT_EQ(logic_.seen, (std::vector<std::string>{"click 16 on", "click 13 on", "click 13 off",
                                                     "cancel", "press 2"}));
    EXPECT_EQ(result_, 2);
}

TEST_F(RobotDialogTest, RadioGroupsExcludeEachOther) {
    // Radios 14 and 15 are in group 2 and 16 is in group 3. With 14 and 16 both ticked at the
    // start, ticking 15 must clear 14 and leave 16 alone.
    logic_.open = [](Form& form) {
        form.Show(15, true);
        form.Enable(14, true);
        form.SetTicked(14, true);
        form.SetTicked(16, true);
    };
    const RobotResult r = Run(R"(tick 15
expect 14 unticked
expect 15 ticked
expect 16 ticked
press 1
)");
    EXPECT_EQ(r.exitStatus, 0) << r.Errors();
}

TEST_F(RobotDialogTest, SelectByNumberOrPrefixAndDoubleClick) {
    const RobotResult r = Run(R"(select 17 "Brown"
expect 17 "Adams\nBrown\nBrowning"
dblclick 17 2
press 1
)");
    EXPECT_EQ(r.exitStatus, 0) << r.Errors();
    EXPECT_EQ(selection_, 2);
    // The select and the expectation leave no entry here. The double click does, but it closes
    // nothing, so the script still needs its press.
    EXPECT_EQ(logic_.seen, (std::vector<std::string>{"dblclick 17 2", "press 1"}));

    const RobotResult byNumber = Run("select 17 1\npress 1\n");
    EXPECT_EQ(byNumber.exitStatus, 0) << byNumber.Errors();
    EXPECT_EQ(selection_, 1);
}

TEST_F(RobotDialogTest, ExpectationsOfStateAndTitle) {
    // The open step only fills the list, so these states are the template's own: 18 was built with
    // visible false and 19 with enabled false.
    const RobotResult r = Run(R"(expect 10 "Surname"
expect 13 unticked
expect 18 hidden
expect 10 shown
expect 19 disabled
expect 1 enabled
expect title "Every Kind"
press 1
)");
    EXPECT_EQ(r.exitStatus, 0) << r.Errors();
}

TEST_F(RobotDialogTest, FailedExpectationsAreEachToldAndTheScriptGoesOn) {
    const RobotResult r = Run(R"(expect 10 "Name"
expect 13 ticked
expect title "Other"
press 1
)");
    EXPECT_EQ(r.exitStatus, 1);
    // Stops the test here if the count is wrong, since the checks below index the failures.
    ASSERT_EQ(r.failures.size(), 3u) << r.Errors();
    EXPECT_EQ(r.failures[0].line, 4);
    EXPECT_EQ(r.failures[0].message, "expect 10 \"Name\": the text is \"Surname\"");
    EXPECT_EQ(r.failures[1].message, "expect 13 ticked: it is unticked");
    EXPECT_EQ(r.failures[2].message,
              "expect title \"Other\": the dialog's title is \"Every Kind\"");
    EXPECT_EQ(result_, 1);  // the press still happened
}

TEST_F(RobotDialogTest, WhatAPersonCannotDoIsAFailure) {
    // The message repeats the failing statement as it was written, then gives the reason.
    struct Case {
        const char* body;
        const char* message;
    };
    const Case cases[] = {
        {"press 18", "press 18: button 18 is hidden"},
        {"press 19", "press 19: button 19 is disabled"},
        {"press 99", "press 99: dialog 1101 \"Every Kind\" has no control 99"},
        {"press 13", "press 13: control 13 is a check"},
        {"set 20 \"x\"", "set 20 \"x\": edit 20 is read-only"},
        {"untick 13", "untick 13: check 13 is unticked already"},
        {"tick 16\ntick 16", "tick 16: radio 16 is ticked already"},
        {"untick 16", "untick 16: a click cannot untick radio button 16"},
        {"select 17 3", "select 17 3: list box 17 has 3 lines"},
        {"select 17 \"C\"",
         "select 17 \"C\": no line of list box 17 starts so; its lines are "
         "\"Adams\\nBrown\\nBrowning\""},
        {"command 5", "command 5: dialog 1101 \"Every Kind\" is still open"},
        {"message \"A\" \"B\"",
         "message \"A\" \"B\": the program showed nothing; dialog 1101 \"Every Kind\" is open"},
    };
    for (const Case& c : cases) {
        // The refused statement leaves the dialog open, and the added press closes it. Without it
        // the script would end inside the dialog and a second failure would upset the count of
        // one.
        const RobotResult r = Run(std::string(c.body) + "\npress 1\n");
        EXPECT_EQ(r.exitStatus, 1) << c.body;
        ASSERT_EQ(r.failures.size(), 1u) << c.body;
        EXPECT_EQ(r.failures[0].message, c.message);
        EXPECT_GE(r.failures[0].line, 4);
    }
}

TEST_F(RobotDialogTest, NestedDialogsAndMessagesTakeTheNextStatements) {
    DialogTemplate inner = ClientIndexTemplate();
    FakeLogic innerLogic;
    // Replaces the fixture's command. The lambdas hold references to `inner`, `innerLogic` and the
    // services, all of which last until the run is over.
    program_.commands[5] = [&](Services& s) {
        logic_.press = [&s, &inner, &innerLogic](Form& form, int id) {
            // The first press finds edit 11 empty and returns without Close. The second comes
            // after "Smith" was set and goes on to the inner dialog.
            if (id == 1 && form.Text(11).empty()) {
                // The check fails: a message, and the dialog stays open.
                s.desk.ShowMessage("Surname Required", "Entry Error", MessageButtons::Ok,
                                   MessageIcon::Exclamation);
                return;
            }
            if (id == 1) {
                // The outer press is still in progress while the inner dialog runs, so the inner
                // one has to close first.
                const int r = s.desk.RunDialog(inner, innerLogic);
                form.SetText(12, std::to_string(r));
                form.Close(1);
            }
        };
        result_ = s.desk.RunDialog(every_, logic_);
    };
    // Statements after a press go to whatever that press brought up. The indentation only helps
    // the reader; Run writes its own dialog statement without any.
    const RobotResult r = Run(R"(press 1
  message "Surname Required" "Entry Error"
set 11 "Smith"
press 1
  dialog 4
  set 102 "x"
  press 1
)");
    EXPECT_EQ(r.exitStatus, 0) << r.Errors();
    EXPECT_EQ(result_, 1);
    EXPECT_NE(r.transcript.find("message \"Surname Required\" \"Entry Error\" buttons=ok "
                                "icon=exclamation answer=ok\n"),
              std::string::npos);
    EXPECT_NE(r.transcript.find("closed 4 result=1\nclosed 1101 result=1\n"), std::string::npos);
}

TEST_F(RobotDialogTest, TheProgramUsingAControlTheTemplateLacksIsAFailure) {
    logic_.open = [](Form& form) { form.SetText(404, "x"); };
    const RobotResult r = Run("press 1\n");
    EXPECT_EQ(r.exitStatus, 1);
    ASSERT_EQ(r.failures.size(), 1u);
    EXPECT_EQ(r.failures[0].line, 3);
    EXPECT_EQ(r.failures[0].message,
              "the program used control 404, which dialog 1101 \"Every Kind\" does not have");
}

TEST_F(RobotDialogTest, ADialogClosedByItsOpenStepNeedsNoStatements) {
    // RunDialog returns 7 without any press, yet the dialog statement in Run still has to meet the
    // dialog.
    logic_.open = [](Form& form) { form.Close(7); };
    const RobotResult r = Run("");
    EXPECT_EQ(r.exitStatus, 0) << r.Errors();
    EXPECT_EQ(result_, 7);
}

}  // namespace
}  // namespace pawlodge::testing
