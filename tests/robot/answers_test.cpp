// Message boxes, print jobs, the printer set-up, the folder browser, and the
// statements on the main window.

#include <gtest/gtest.h>

#include "tests/robot/fake_program.h"

namespace pawlodge::testing {
namespace {

// Checks how a robot script answers what a program asks of its user and environment. Most tests
// put a handler under command 5 of a fake program; the script starts the program, issues the
// command, and the statements after it supply the answers the handler receives. Each run returns
// an exit status, a list of failures with script line numbers, and a transcript. The tests compare
// these with what the handler itself saw, so both sides of an exchange are checked.
const char* AnswerText(Answer a) {
    switch (a) {
        case Answer::Ok:
            return "ok";
        case Answer::Yes:
            return "yes";
        case Answer::No:
            return "no";
        case Answer::Cancel:
            return "cancel";
    }
    return "?";
}

TEST(RobotAnswersTest, MessageAnswersAndTheirDefaults) {
    struct Case {
        MessageButtons buttons;
        const char* statement;
        int exitStatus;
        const char* answer;
    };
    // Without an answer part the box gets ok, or yes where the buttons are yes and no. A star
    // accepts any text. A statement fails when it names a button the box lacks or when its text
    // differs, as with the added exclamation mark.
    const Case cases[] = {
        {MessageButtons::Ok, "message \"Saved\" \"Info\"", 0, "ok"},
        {MessageButtons::YesNo, "message \"Saved\" \"Info\"", 0, "yes"},
        {MessageButtons::YesNo, "message \"Saved\" \"Info\" answer no", 0, "no"},
        {MessageButtons::OkCancel, "message * \"Info\" answer cancel", 0, "cancel"},
        {MessageButtons::OkCancel, "message \"Saved\" *", 0, "ok"},
        {MessageButtons::Ok, "message \"Saved\" \"Info\" answer yes", 1, ""},
        {MessageButtons::YesNo, "message \"Saved\" \"Info\" answer ok", 1, ""},
        {MessageButtons::Ok, "message \"Saved!\" \"Info\"", 1, ""},
    };
    for (const Case& c : cases) {
        RobotFolder folder;
        FakeProgram program;
        std::string answer;
        program.commands[5] = [&](Services& s) {
            // The reply is kept as text so that an unanswered box leaves the string empty and
            // cannot pass for a real answer.
            answer = AnswerText(s.desk.ShowMessage("Saved", "Info", c.buttons));
        };
        const RobotResult r = RunRobotScript(std::string("start\ncommand 5\n") + c.statement + "\n",
                                             folder.Options(), Factory(program));
        EXPECT_EQ(r.exitStatus, c.exitStatus) << c.statement << "\n" << r.Errors();
        if (c.exitStatus == 0) {
            EXPECT_EQ(answer, c.answer) << c.statement;
        } else {
            ASSERT_EQ(r.failures.size(), 1u);
            EXPECT_EQ(r.failures[0].line, 3);
        }
    }
}

TEST(RobotAnswersTest, PrintOutcomesReachTheProgramAndLinesAreChecked) {
    struct Case {
        bool withDialog;
        const char* statement;
        int exitStatus;
        PrintOutcome outcome;
    };
    // The outcome is compared only for cases with exit status 0. The words dialog and nodialog
    // must agree with the job, and cancel needs a job with a dialog, while a bare statement
    // accepts a job with one. The order of the words is free, as fail nodialog shows.
    const Case cases[] = {
        {true, "print \"Account\"", 0, PrintOutcome::Printed},
        {true, "print \"Account\" dialog cancel", 0, PrintOutcome::Cancelled},
        {false, "print * nodialog fail", 0, PrintOutcome::Failed},
        {false, "print \"Account\" fail nodialog", 0, PrintOutcome::Failed},
        {false, "print \"Account\" dialog", 1, PrintOutcome::Cancelled},
        {true, "print \"Account\" nodialog", 1, PrintOutcome::Cancelled},
        {false, "print \"Account\" cancel", 1, PrintOutcome::Cancelled},
        {true, "print \"Other\"", 1, PrintOutcome::Cancelled},
    };
    for (const Case& c : cases) {
        RobotFolder folder;
        FakeProgram program;
        std::optional<PrintOutcome> outcome;
        int rendered = 0;
        program.commands[5] = [&](Services& s) {
            PrintJob job;
            job.title = "Account";
            job.withDialog = c.withDialog;
            job.lines = {{"3, 2, 0, 1, n, 000, A", "Mrs Smith"},
                         {"0b, 20, 150, 2, n, 000, C", " "}};
            // Rendering is expected only for a printed job. The resolution must be the 300 set in
            // the options below.
            job.render = [&rendered](PrintDevice& device) {
                EXPECT_EQ(device.DotsPerInchX(), 300);
                ++rendered;
            };
            outcome = s.printer.Print(job);
        };
        RobotOptions options = folder.Options();
        options.dpi = 300;
        int printed = 0;
        options.onPrinted = [&printed](const PrintJob&, int number) { printed = number; };
        // The line checks follow every print statement, also after a cancelled or failed job. The
        // status of 0 in those cases therefore shows that the job's lines can still be examined.
        const RobotResult r = RunRobotScript(std::string("start\ncommand 5\n") + c.statement +
                                                 "\nline 0 \"3, 2, 0, 1, n, 000, A\" \"Mrs "
                                                 "Smith\"\nline 1 * \" \"\nlines 2\n",
                                             options, Factory(program));
        EXPECT_EQ(r.exitStatus, c.exitStatus) << c.statement << "\n" << r.Errors();
        if (c.exitStatus == 0) {
            // An empty optional equals no outcome, so this also proves that the handler came back
            // from Print.
            EXPECT_EQ(outcome, c.outcome) << c.statement;
            const bool printedNow = c.outcome == PrintOutcome::Printed;
            EXPECT_EQ(rendered, printedNow ? 1 : 0) << c.statement;
            // The callback receives the number of the job, 1 for the first, and stays silent for
            // jobs that did not print.
            EXPECT_EQ(printed, printedNow ? 1 : 0) << c.statement;
        }
    }
}

TEST(RobotAnswersTest, WrongPageLinesAreToldWithTheirLines) {
    RobotFolder folder;
    FakeProgram program;
    program.commands[5] = [](Services& s) {
        PrintJob job;
        job.title = "Label";
        job.lines = {{"A", "one"}};
        s.printer.Print(job);
    };
    const RobotResult r = RunRobotScript(R"(start
command 5
print "Label"
line 0 "A" "two"
lines 3
line 4 "A" "one"
)",
                                         folder.Options(), Factory(program));
    EXPECT_EQ(r.exitStatus, 1);
    // A failed check does not stop the script, so each of the three is reported: a different text,
    // a wrong count, and index 4 in a job with one line.
    ASSERT_EQ(r.failures.size(), 3u);
    EXPECT_EQ(r.failures[0].line, 4);
    EXPECT_EQ(r.failures[0].message, "line 0 \"A\" \"two\": the line is \"A\" \"one\"");
    EXPECT_EQ(r.failures[1].message, "lines 3: the job \"Label\" has 1 lines");
    EXPECT_EQ(r.failures[2].line, 6);
}

TEST(RobotAnswersTest, SetupAndFolderBrowser) {
    RobotFolder folder;
    FakeProgram program;
    std::vector<std::string> seen;
    // One command asks four questions in a row, and the statements must come in the same order as
    // the questions.
    program.commands[5] = [&](Services& s) {
        seen.push_back(s.printer.Setup() ? "setup ok" : "setup cancel");
        seen.push_back(s.printer.Setup() ? "setup ok" : "setup cancel");
        // A cancelled browser returns no folder, which value_or turns into a word the test can
        // compare.
        seen.push_back(s.desk.BrowseForFolder("Choose", "/start").value_or("none"));
        seen.push_back(s.desk.BrowseForFolder("Choose", "/start").value_or("none"));
    };
    // Inside a raw string the escape reaches the robot as typed characters, and the robot turns it
    // into the single byte E9. The program receives that byte, while the transcript shows the
    // accented letter.
    const RobotResult r = RunRobotScript(R"(start
command 5
setup ok
setup cancel
browse "/data/Caf\xe9/"
browse cancel
)",
                                         folder.Options(), Factory(program));
    EXPECT_EQ(r.exitStatus, 0) << r.Errors();
    EXPECT_EQ(seen,
              (std::vector<std::string>{"setup ok", "setup cancel", "/data/Caf\xe9/", "none"}));
    EXPECT_EQ(r.transcript,
              "run 1 args=[]\nsetup answer=ok\nsetup answer=cancel\n"
              "browse \"Choose\" \"/start\" answer=\"/data/Café/\"\n"
              "browse \"Choose\" \"/start\" answer=cancel\n");
}

TEST(RobotAnswersTest, CommandsTheirStatesTimerAndTitle) {
    RobotFolder folder;
    FakeProgram program;
    int ticks = 0;
    int ran = 0;
    program.commands[100] = [&](Services&) { ++ran; };
    program.commands[101] = [&](Services&) { ++ran; };
    // Command 100 is enabled and checked, 101 is neither, and 102 has no handler at all, which the
    // script expects to count as disabled.
    program.disabled = {101};
    program.checked = {100};
    program.timer = [&](Services&) { ++ticks; };
    // The title is built from the tick count when asked for, so it reads Ticks 2 only if both
    // timer statements ran before the check.
    program.title = [&] { return "Ticks " + std::to_string(ticks); };
    const RobotResult r = RunRobotScript(R"(start
enabled 100
checked 100
disabled 101
unchecked 101
disabled 102
command 100
timer
timer
expect title "Ticks 2"
)",
                                         folder.Options(), Factory(program));
    EXPECT_EQ(r.exitStatus, 0) << r.Errors();
    EXPECT_EQ(ran, 1);
    EXPECT_EQ(ticks, 2);

    // The same program is driven again with each expectation reversed. The counter is not reset,
    // so its value of 1 at the end shows that the refused command never reached its handler.
    const RobotResult wrong = RunRobotScript("start\nenabled 101\nchecked 101\ncommand 101\n",
                                             folder.Options(), Factory(program));
    EXPECT_EQ(wrong.exitStatus, 1);
    ASSERT_EQ(wrong.failures.size(), 3u) << wrong.Errors();
    EXPECT_EQ(wrong.failures[0].message, "enabled 101: the command is disabled");
    EXPECT_EQ(wrong.failures[1].message, "checked 101: the command is unchecked");
    EXPECT_EQ(wrong.failures[2].message, "command 101: the command is disabled");
    EXPECT_EQ(ran, 1);
}

TEST(RobotAnswersTest, TheClockStandsStillUnlessMoved) {
    RobotFolder folder;
    FakeProgram program;
    std::vector<std::int64_t> times;
    program.commands[5] = [&](Services& s) { times.push_back(s.clock.Now()); };
    // Two readings in a row must be equal, because time passes only by statement. Advance adds 90
    // seconds to the current time, and now replaces it outright.
    const RobotResult r = RunRobotScript(R"(start
command 5
command 5
advance 90
command 5
now "2027-01-02 03:04:05"
command 5
)",
                                         folder.Options(), Factory(program));
    EXPECT_EQ(r.exitStatus, 0) << r.Errors();
    const std::int64_t start = *ParseRobotTime("2026-12-18 10:00:00");
    EXPECT_EQ(times, (std::vector<std::int64_t>{start, start, start + 90,
                                                *ParseRobotTime("2027-01-02 03:04:05")}));
}

TEST(RobotAnswersTest, TheSeedGivesTheRandomSequence) {
    RobotFolder folder;
    FakeProgram program;
    int first = -1;
    // The starting value of -1 is overwritten by the first number the program draws.
    program.commands[5] = [&](Services& s) { first = s.random.Next(); };
    RobotOptions options = folder.Options();
    options.seed = 12345;
    EXPECT_EQ(RunRobotScript("start\ncommand 5\n", options, Factory(program)).exitStatus, 0);
    // A new generator with the same seed gives the expected number. The two agree only if nothing
    // draws from the program's generator before the command does.
    EXPECT_EQ(first, Random(12345).Next());
}

}  // namespace
}  // namespace pawlodge::testing
