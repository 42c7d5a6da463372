// What makes a script fail (exit 1) or not run at all (exit 2), and how the
// failure names its line.

#include <gtest/gtest.h>

#include <stdexcept>

#include "tests/robot/fake_program.h"

namespace pawlodge::testing {
namespace {

// Each command brings the program to a different kind of stop: a message, an open dialog, an
// exception, or a box with a choice of buttons. The scripts then fail to answer it properly, and
// the tests check the status, the line and the wording.
class RobotFailuresTest : public ::testing::Test {
  protected:
    RobotFailuresTest() {
        program_.commands[5] = [this](Services& s) {
            // Returns only when a message statement has answered it, so the flag below tells an
            // answered program from an unwound one.
            s.desk.ShowMessage("Client Saved", "Info");
            reachedEnd_ = true;
        };
        program_.commands[6] = [this](Services& s) { s.desk.RunDialog(index_, logic_); };
        program_.commands[7] = [](Services&) { throw std::runtime_error("broken"); };
        program_.commands[8] = [](Services& s) {
            s.desk.ShowMessage("Sure?", "Exit", MessageButtons::YesNo);
        };
    }

    RobotResult Run(const std::string& script) {
        return RunRobotScript(script, folder_.Options(), Factory(program_));
    }

    RobotFolder folder_;
    FakeProgram program_;
    FakeLogic logic_;
    const DialogTemplate index_ = ClientIndexTemplate();
    bool reachedEnd_ = false;
};

TEST_F(RobotFailuresTest, AnUnexpectedMessageNamesTheLineAndWhatTheProgramShowed) {
    const RobotResult r = Run("start\n\n# comment\ncommand 5\n  dialog 4\n");
    EXPECT_EQ(r.exitStatus, 1);
    ASSERT_EQ(r.failures.size(), 1u);
    EXPECT_EQ(r.failures[0].line, 5);
    EXPECT_EQ(r.failures[0].message,
              "dialog 4: the program showed message \"Client Saved\" \"Info\" buttons=ok "
              "icon=none instead");
    EXPECT_FALSE(reachedEnd_);  // the program was unwound, not answered
}

TEST_F(RobotFailuresTest, TheScriptEndingWhileTheProgramWaits) {
    const RobotResult inDialog = Run("start\ncommand 6\ndialog 4\nset 102 \"x\"\n");
    EXPECT_EQ(inDialog.exitStatus, 1);
    ASSERT_EQ(inDialog.failures.size(), 1u);
    EXPECT_EQ(inDialog.failures[0].line, 4);
    EXPECT_EQ(inDialog.failures[0].message,
              "the script ended while dialog 4 \"Client Index\" is open");
    // The dialog had been met before the script ran out, so its block stays in the transcript
    // although the run failed.
    EXPECT_NE(inDialog.transcript.find("dialog 4 \"Client Index\"\n"), std::string::npos);

    const RobotResult atMessage = Run("start\ncommand 5\n");
    EXPECT_EQ(atMessage.exitStatus, 1);
    ASSERT_EQ(atMessage.failures.size(), 1u);
    EXPECT_EQ(atMessage.failures[0].line, 2);
    EXPECT_EQ(atMessage.failures[0].message,
              "the script ended, but the program showed message \"Client Saved\" \"Info\" "
              "buttons=ok icon=none");
}

TEST_F(RobotFailuresTest, StatementsThatDoNotFitTheProgramsState) {
    struct Case {
        const char* script;
        int line;
        const char* message;
    };
    // The reason names the state the program is in: not started, waiting for a command, or ended.
    // For command 7 it is the text of the exception, and for command 8 the box has yes and no but
    // not cancel.
    const Case cases[] = {
        {"command 5", 1, "command 5: the program has not been started"},
        {"start\nstart", 2, "start: the program is still running"},
        {"start\nended", 2, "ended: the program waits for a command"},
        {"start\nclose\ncommand 5", 3, "command 5: the program has ended"},
        {"start\npress 1", 2, "press 1: no dialog is open; the program waits for a command"},
        {"start\nmessage \"A\" *", 2,
         "message \"A\" *: the program showed nothing; the program waits for a command"},
        {"start\ncommand 7", 2, "the program failed: broken"},
        {"start\ncommand 8\nmessage \"Sure?\" \"Exit\" answer cancel", 3,
         "message \"Sure?\" \"Exit\" answer cancel: the box has no such button; the program "
         "showed message \"Sure?\" \"Exit\" buttons=yesno icon=none"},
    };
    // Each script gets a run of its own. None ends with a line break, and the last line is still
    // carried out.
    for (const Case& c : cases) {
        const RobotResult r = Run(c.script);
        EXPECT_EQ(r.exitStatus, 1) << c.script;
        // In several cases the program is still running when the script ends. That adds no
        // failure, so the count stays at one.
        ASSERT_EQ(r.failures.size(), 1u) << c.script;
        EXPECT_EQ(r.failures[0].line, c.line) << c.script;
        EXPECT_EQ(r.failures[0].message, c.message);
    }
}

TEST_F(RobotFailuresTest, SyntaxErrorsStopTheScriptBeforeItRuns) {
    struct Case {
        const char* script;
        int line;
        const char* message;
    };
    // Some of these look right at first sight. The three bytes are valid UTF-8 for a character
    // Windows-1252 does not have, 30 February fits the pattern but is no day, numbers must be
    // decimal, and "0A1" leaves one hex digit without a partner.
    const Case cases[] = {
        {"start\nfrobnicate 3", 2, "unknown statement \"frobnicate\""},
        {"start\n  set 102 \"open", 2, "the string has no closing quote"},
        {"set 102 \"a\\qb\"", 1, "unknown escape \\q"},
        {"set 102 \"\xe4\xb8\x89\"", 1,
         "the string holds a character Windows-1252 cannot hold (or text that is not UTF-8)"},
        {"press one", 1, "\"press one\": expected one number"},
        {"press 0x10", 1, "\"press 0x10\": expected one number"},
        {"press 1 2", 1, "\"press 1 2\": expected one number"},
        {"message \"A\"", 1,
         "\"message \"A\"\": expected message \"TEXT\" \"CAPTION\" [answer ok|yes|no|cancel]"},
        {"now \"2026-02-30 10:00:00\"", 1,
         "\"now \"2026-02-30 10:00:00\"\": expected now \"YYYY-MM-DD HH:MM:SS\""},
        {"print \"A\" ok fail", 1,
         "\"print \"A\" ok fail\": expected print \"TITLE\" [dialog|nodialog] [ok|cancel|fail]"},
        {"filehex \"x\" \"0A1\"", 1,
         "\"filehex \"x\" \"0A1\"\": the hex string needs pairs of hex digits"},
        {"\"start\"", 1, "a statement begins with a word"},
        {"set 102 \"a\"b", 1, "a blank must follow a string's closing quote"},
    };
    for (const Case& c : cases) {
        // Puts a good statement after the bad one. With no runs and an empty transcript below,
        // this shows that the whole text is parsed before the first statement takes effect.
        const RobotResult r = Run(std::string(c.script) + "\nstart\n");
        EXPECT_EQ(r.exitStatus, 2) << c.script;
        ASSERT_EQ(r.failures.size(), 1u) << c.script;
        EXPECT_EQ(r.failures[0].line, c.line) << c.script;
        // The words "syntax error" stand where a failure at run time would repeat its statement.
        EXPECT_EQ(r.failures[0].message, std::string("syntax error: ") + c.message);
        EXPECT_EQ(r.runs, 0);
        EXPECT_EQ(r.transcript, "");
    }
}

TEST_F(RobotFailuresTest, FailuresAreToldOnTheErrorStreamWithTheScriptName) {
    std::ostringstream errors;
    RobotOptions options = folder_.Options();
    // The fixture's options have no error stream, which keeps the other tests quiet.
    options.errors = &errors;
    // This script comes from a string and not from a file, so the name before the line number has
    // to be given.
    options.scriptName = "smoke.robot";
    const RobotResult r = RunRobotScript("start\ncommand 5\nmessage \"Other\" \"Info\"\n", options,
                                         Factory(program_));
    EXPECT_EQ(r.exitStatus, 1);
    EXPECT_EQ(errors.str(),
              "smoke.robot:3: message \"Other\" \"Info\": the program showed message \"Client "
              "Saved\" \"Info\" buttons=ok icon=none instead\n");
}

TEST_F(RobotFailuresTest, WhatTheFramesDestructionShows) {
    // Called from the destructor of FakeApplication, so the message appears when the frame goes
    // and not during the close itself.
    program_.onDestroy = [](Services& s) { s.desk.ShowMessage("Bye", "Exit"); };
    // When the run ends the script meets it like anything else ...
    const RobotResult ended = Run("start\nclose\nmessage \"Bye\" \"Exit\"\nended\n");
    EXPECT_EQ(ended.exitStatus, 0) << ended.Errors();
    EXPECT_EQ(ended.transcript,
              "run 1 args=[]\nmessage \"Bye\" \"Exit\" buttons=ok icon=none answer=ok\nended\n");
    const RobotResult unmet = Run("start\nclose\nended\n");
    EXPECT_EQ(unmet.exitStatus, 1);
    ASSERT_EQ(unmet.failures.size(), 1u);
    EXPECT_EQ(unmet.failures[0].line, 3);
    // ... but a program still running when the script is done is closed quietly.
    const RobotResult running = Run("start\n");
    EXPECT_EQ(running.exitStatus, 0) << running.Errors();
    EXPECT_EQ(running.transcript, "run 1 args=[]\n");
}

}  // namespace
}  // namespace pawlodge::testing
