/*
 * Runs short scripts against a program built from lambdas and compares the whole transcript with
 * the expected text, so a change in order, spacing or wording breaks a test. Factory wraps the
 * FakeProgram for RunRobotScript, the program's calls and the script's statements then take turns,
 * and the result carries the transcript. Text is held as Windows-1252 bytes on the program's side
 * and written as UTF-8, which one test checks by calling Quote directly. Several lambdas refer to
 * a test's local variables, so these must outlive the run.
 */
#include <gtest/gtest.h>

#include "tests/robot/fake_program.h"
#include "ui/robot/transcript.h"

namespace pawlodge::testing {
namespace {

TEST(RobotTranscriptTest, SmallRunIsWrittenExactly) {
    RobotFolder folder;
    FakeLogic logic;
    // The open step runs before the dialog's block is written, so the block already shows 103 as
    // on.
    logic.open = [](Form& form) { form.SetTicked(103, true); };
    FakeProgram program;
    program.start = [](Services& s, const std::vector<std::string>&) {
        // Set during start-up, so its line comes straight after the one for the run.
        s.settings.Set("PicDets", "6 $ 18");
        return true;
    };
    const DialogTemplate index = ClientIndexTemplate();
    program.commands[11851] = [&](Services& s) {
        // Each of these calls waits for its own statement, so the script must meet the dialog, the
        // message and the print job in this order.
        s.desk.RunDialog(index, logic);
        s.desk.ShowMessage("Too Many Matches", "Matches > 12");
        PrintJob job;
        job.title = "Client's Account";
        job.withDialog = true;
        // Two equal lines on purpose: both must appear, numbered 0 and 1.
        job.lines = {{"0b, 20, 150, 2, n, 000, C", " "}, {"0b, 20, 150, 2, n, 000, C", " "}};
        s.printer.Print(job);
    };
    const RobotResult result = RunRobotScript(R"(start -test
command 11851
  dialog 4
  set 102 "Smith"
  press 1
  message "Too Many Matches" "Matches > 12"
  print "Client's Account" dialog
exit
ended
)",
                                              folder.Options(), Factory(program));
    EXPECT_EQ(result.exitStatus, 0) << result.Errors();
    // The T delimiter is needed because the label's text ends in a bracket and a quote, which
    // would close a plain raw string. The block shows the dialog as it opened, so 102 is empty,
    // and the later set leaves no line of its own.
    EXPECT_EQ(result.transcript, R"T(run 1 args=[-test]
setting "PicDets" "6 $ 18"
dialog 4 "Client Index"
  101 label shown "Name  (Case Sensitive)"
  102 edit shown "" max=35
  103 radio shown on "Search for Person"
  104 radio shown off "Search for Cat"
  1 button shown "OK"
closed 4 result=1
message "Too Many Matches" "Matches > 12" buttons=ok icon=none answer=ok
print "Client's Account" dialog=yes outcome=ok lines=2
  0 "0b, 20, 150, 2, n, 000, C" " "
  1 "0b, 20, 150, 2, n, 000, C" " "
ended
)T");
    ASSERT_EQ(result.jobs.size(), 1u);
    EXPECT_EQ(result.jobs[0].title, "Client's Account");
}

TEST(RobotTranscriptTest, ControlStatesListsAndSnapshots) {
    RobotFolder folder;
    FakeLogic logic;
    logic.open = [](Form& form) {
        // Eight characters in an edit with a limit of 5: text set by the program stays whole,
        // while a set statement cuts what it types.
        form.SetText(11, "Tab\there");
        form.SetTicked(13, true);
        form.Enable(14, false);
        form.Show(15, false);
        form.SetLines(17, {"Smith\t\xa3"
                           "5",
                           "Jones"});
        // Byte 80 is the euro sign in Windows-1252. The script finds the dialog by this title,
        // written in UTF-8.
        form.SetTitle("Every \x80 Kind");
    };
    // Button 2 adds a line and does not close the dialog, so there is something new for the
    // snapshot to show.
    logic.press = [](Form& form, int id) {
        if (id == 1) {
            form.Close(1);
        } else {
            form.AddLine(17, "Brown \"Bob\"");
        }
    };
    const DialogTemplate every = EveryKindTemplate();
    FakeProgram program;
    program.commands[5] = [&](Services& s) { s.desk.RunDialog(every, logic); };
    const RobotResult result = RunRobotScript(R"(start
command 5
  dialog "Every € Kind"
  press 2
  snapshot
  press 1
)",
                                              folder.Options(), Factory(program));
    EXPECT_EQ(result.exitStatus, 0) << result.Errors();
    // Ends with the list's lines, so that the line added by button 2 can be put between the two
    // halves. The tab inside "Smith" is written as an escape and the pound sign as UTF-8.
    const std::string block = R"(  10 label shown "Surname"
  11 edit shown "Tab\there" max=5
  12 memo shown "" max=0
  13 check shown on "Past clients"
  14 radio shown off disabled "By money"
  15 radio hidden off "By days"
  16 radio shown off "Other group"
  17 list shown ""
    | "Smith\t£5"
    | "Jones"
)";
    const std::string rest = R"(  18 button hidden "Hidden"
  19 button shown disabled "Greyed"
  20 edit shown "fixed" max=10
  1 button shown "OK"
  2 button shown "Cancel"
)";
    // A snapshot writes the same block again under its own heading, with the state of that moment.
    EXPECT_EQ(result.transcript, "run 1 args=[]\ndialog 1101 \"Every € Kind\"\n" + block + rest +
                                     "snapshot 1101 \"Every € Kind\"\n" + block +
                                     "    | \"Brown \\\"Bob\\\"\"\n" + rest +
                                     "closed 1101 result=1\n");
}

TEST(RobotTranscriptTest, QuotingEscapesControlsAndConvertsToUtf8) {
    using robot::Quote;
    EXPECT_EQ(Quote("a\nb\rc\td\\e\"f"), R"("a\nb\rc\td\\e\"f")");
    // The bytes 80, A3 and E9 become the euro sign, the pound sign and an e with an acute accent.
    EXPECT_EQ(Quote("\x80 \xa3 \xe9"), "\"\u20ac \u00a3 \u00e9\"");
    // The length 3 is needed because the string would otherwise end at its zero byte. Byte 81 has
    // no character in Windows-1252, so it is written as an escape like the control codes.
    EXPECT_EQ(Quote(std::string("\x01\x00\x81", 3)), R"("\x01\x00\x81")");
}

TEST(RobotTranscriptTest, ArgumentsOfEachRunAndASecondRun) {
    RobotFolder folder;
    FakeProgram program;
    program.start = [](Services&, const std::vector<std::string>& args) {
        // The check for empty comes first, because the second run has no arguments and args[0]
        // must not be read then.
        return args.empty() || args[0] != "-stop";  // a start-up that ends the program
    };
    // The first run needs no close, since a start that returns false has already ended the
    // program.
    const RobotResult result = RunRobotScript(R"(start -stop "two words" "£"
ended
start
close
ended
)",
                                              folder.Options(), Factory(program));
    EXPECT_EQ(result.exitStatus, 0) << result.Errors();
    EXPECT_EQ(result.runs, 2);
    // A plain argument stands bare. One with a blank, or with a character outside ASCII, is
    // quoted.
    EXPECT_EQ(result.transcript,
              "run 1 args=[-stop \"two words\" \"£\"]\nended\nrun 2 args=[]\nended\n");
}

TEST(RobotTranscriptTest, StreamsAsItGoesAndStopsAtAFailure) {
    RobotFolder folder;
    FakeProgram program;
    program.commands[5] = [](Services& s) {
        s.desk.ShowMessage("One", "Info");
        // The script expects "Three" here, so the program is unwound inside this call and the
        // setting below is never made.
        s.desk.ShowMessage("Two", "Info");
        s.settings.Set("After", "failure");
    };
    std::ostringstream stream;
    RobotOptions options = folder.Options();
    options.transcript = &stream;
    const RobotResult result = RunRobotScript(R"(start
command 5
message "One" "Info"
message "Three" "Info"
)",
                                              options, Factory(program));
    EXPECT_EQ(result.exitStatus, 1);
    const std::string expected =
        "run 1 args=[]\nmessage \"One\" \"Info\" buttons=ok icon=none answer=ok\n";
    // Only the message that was met is written. "Two" is missing although the program showed it.
    EXPECT_EQ(result.transcript, expected);
    // The stream must hold the same text as the result, even when the run fails.
    EXPECT_EQ(stream.str(), expected);
}

}  // namespace
}  // namespace pawlodge::testing
