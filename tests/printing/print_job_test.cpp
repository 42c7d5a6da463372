/*
 * Checks how a page becomes a print job and how the engine remembers the use of the print dialog.
 * PrintPageJob makes a job from engine.page, hands it to the printer and then updates
 * printDialogMode and dialogPrintDone, whatever the outcome was. NormalShowDialog reads the mode
 * before a job, so each job depends on what the earlier ones left. RunExitPrintJob uses
 * dialogPrintDone to decide whether a last blank job is due.
 */
#include "printing/print_job.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "recording_device.h"

namespace pawlodge {
namespace {

using testing::RecordingDevice;

// Answers each job with the next scripted outcome (Printed when the script
// runs out) and, like a real printer, draws the page of a job that prints.
class FakePrinter : public Printer {
  public:
    bool Setup() override { return true; }
    PrintOutcome Print(const PrintJob& job) override {
        // The job is recorded before its outcome is known, so cancelled and failed jobs are
        // counted too.
        jobs.push_back(job);
        const PrintOutcome outcome =
            next < outcomes.size() ? outcomes[next++] : PrintOutcome::Printed;
        // The render callback may be unset, so it is tested before it is called.
        if (outcome == PrintOutcome::Printed && job.render) {
            job.render(device);
        }
        return outcome;
    }

    std::vector<PrintOutcome> outcomes;
    std::size_t next = 0;
    std::vector<PrintJob> jobs;
    RecordingDevice device;
};

TEST(PrintPageJob, HandsThePageToThePrinter) {
    PrintEngine engine;
    AppendPrintLine(engine.page, "0b, 20, 150, 2, n, 000, C", "Rate Card");
    AppendPrintLine(engine.page, "3, 2, 0, 1, n, 000, A", "");
    // SetPrintLine does not raise lineCount, which stays 2, so this text must not reach the job.
    SetPrintLine(engine.page, 5, "3, 2, 0, 1, n, 000, A", "not counted");
    FakePrinter printer;

    EXPECT_TRUE(PrintPageJob(engine, printer, "Rates", true));
    ASSERT_EQ(printer.jobs.size(), 1u);
    const PrintJob& job = printer.jobs[0];
    EXPECT_EQ(job.title, "Rates");
    EXPECT_TRUE(job.withDialog);
    ASSERT_EQ(job.lines.size(), 2u);
    EXPECT_EQ(job.lines[0].layoutCode, "0b, 20, 150, 2, n, 000, C");
    EXPECT_EQ(job.lines[0].text, "Rate Card");
    EXPECT_EQ(job.lines[1].text, "");
    // The job carries both lines, but the empty one draws nothing.
    ASSERT_EQ(printer.device.drawn.size(), 1u);
    EXPECT_EQ(printer.device.drawn[0].text, "Rate Card");
}

TEST(PrintPageJob, TrueOnlyWhenPrintedAndTheUpdateRunsAnyway) {
    const PrintOutcome outcomes[] = {PrintOutcome::Printed, PrintOutcome::Cancelled,
                                     PrintOutcome::Failed};
    for (PrintOutcome outcome : outcomes) {
        SCOPED_TRACE(static_cast<int>(outcome));
        PrintEngine engine;
        engine.printDialogMode = kPrintDialogFirstOnly;
        FakePrinter printer;
        printer.outcomes = {outcome};
        EXPECT_EQ(PrintPageJob(engine, printer, "Arrival Sheet-1", NormalShowDialog(engine)),
                  outcome == PrintOutcome::Printed);
        // A dialog that was cancelled or whose print failed still uses up the first-only mode, so
        // the next job does not ask again.
        EXPECT_EQ(engine.printDialogMode, kPrintDialogNever);
        EXPECT_TRUE(engine.dialogPrintDone);
    }
}

TEST(PrintPageJob, DialogModeAcrossTheJobsOfARun) {
    struct Case {
        int mode;
        std::vector<bool> dialogs;  // withDialog of three jobs on the normal rule
        int modeAfter;
        bool done;
    };
    // With first-only, job 1 gets the dialog and the mode drops to never, so jobs 2 and 3 are
    // silent. With every-time the mode stays as it is. The never mode leaves dialogPrintDone
    // false.
    const Case cases[] = {
        {kPrintDialogNever, {false, false, false}, kPrintDialogNever, false},
        {kPrintDialogEveryTime, {true, true, true}, kPrintDialogEveryTime, true},
        {kPrintDialogFirstOnly, {true, false, false}, kPrintDialogNever, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        PrintEngine engine;
        engine.printDialogMode = c.mode;
        FakePrinter printer;
        for (int i = 0; i < 3; ++i) {
            // NormalShowDialog is asked anew for each job because the job before may have changed
            // the mode.
            PrintPageJob(engine, printer, "Client Listing", NormalShowDialog(engine));
        }
        std::vector<bool> dialogs;
        for (const PrintJob& job : printer.jobs) {
            dialogs.push_back(job.withDialog);
        }
        EXPECT_EQ(dialogs, c.dialogs);
        EXPECT_EQ(engine.printDialogMode, c.modeAfter);
        EXPECT_EQ(engine.dialogPrintDone, c.done);
    }
}

TEST(PrintPageJob, ModeNeverStaysSilentEvenWhenAReportAsksForTheDialog) {
    PrintEngine engine;
    FakePrinter printer;
    // The caller asks for the dialog itself and gets it, but under the engine's starting mode this
    // does not count as a dialog print, so no exit job follows.
    PrintPageJob(engine, printer, "Client Usage by Cash - Page 1", true);
    EXPECT_TRUE(printer.jobs[0].withDialog);
    EXPECT_FALSE(engine.dialogPrintDone);
    EXPECT_FALSE(RunExitPrintJob(engine, printer));
    EXPECT_EQ(printer.jobs.size(), 1u);
}

TEST(PrintPageJob, TheJobDrawsThePageAsItWasWhenItWasMade) {
    PrintPage page;
    AppendPrintLine(page, "3, 2, 0, 1, n, 000, A", "before");
    // The job must hold its own copy of the page. If its render callback referred to the caller's
    // page, it would draw "after" once that page is filled again.
    const PrintJob job = MakePrintJob(page, "Past Account", false);
    ResetPrintPage(page);
    AppendPrintLine(page, "3, 2, 0, 1, n, 000, A", "after");
    RecordingDevice device;
    job.render(device);
    ASSERT_EQ(device.drawn.size(), 1u);
    EXPECT_EQ(device.drawn[0].text, "before");
}

TEST(RunExitPrintJob, PrintsABlankPageWithTheDialogAfterADialogPrint) {
    PrintEngine engine;
    engine.printDialogMode = kPrintDialogFirstOnly;
    AppendPrintLine(engine.page, "3, 2, 0, 1, n, 000, A", "Account");
    FakePrinter printer;
    printer.outcomes = {PrintOutcome::Printed, PrintOutcome::Cancelled};
    PrintPageJob(engine, printer, "Client's Account", NormalShowDialog(engine));

    // The result says that the exit job was run, not that it printed: the script answers this
    // second job with Cancelled.
    EXPECT_TRUE(RunExitPrintJob(engine, printer));
    ASSERT_EQ(printer.jobs.size(), 2u);
    EXPECT_EQ(printer.jobs[1].title, "empty");
    EXPECT_TRUE(printer.jobs[1].withDialog);  // even though the mode is now 0
    EXPECT_TRUE(printer.jobs[1].lines.empty());
    // The account left on the engine's page is gone, which is what makes the exit job blank.
    EXPECT_EQ(engine.page.lineCount, 0);
    EXPECT_EQ(engine.page.lines[0].text, "");
}

TEST(RunExitPrintJob, NothingBeforeAnyJob) {
    PrintEngine engine;
    // The every-time mode alone is not enough: without a job before it, dialogPrintDone is still
    // false.
    engine.printDialogMode = kPrintDialogEveryTime;
    FakePrinter printer;
    EXPECT_FALSE(RunExitPrintJob(engine, printer));
    EXPECT_TRUE(printer.jobs.empty());
}

}  // namespace
}  // namespace pawlodge
