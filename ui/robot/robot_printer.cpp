/*
 * Puts the script in the printer's place: a set-up request or print job waits for the script's
 * next statement, which decides the result the program gets back. Print compares that statement
 * with the job, writes the job to the transcript, records it in the session's results, draws it if
 * it counts as printed, and then takes the page checks that follow. CheckLastJob reads the newest
 * recorded job, so recording has to come before those checks. The session is the shared state,
 * supplying statements, transcript and results.
 */
#include "ui/robot/robot_printer.h"

#include "ui/robot/session.h"
#include "ui/robot/simulated_print_device.h"

namespace pawlodge::robot {

namespace {

const char* OutcomeName(PrintOutcome outcome) {
    switch (outcome) {
        case PrintOutcome::Printed:
            return "ok";
        case PrintOutcome::Cancelled:
            return "cancel";
        case PrintOutcome::Failed:
            return "fail";
    }
    return "ok";
}

}  // namespace

bool RobotPrinter::Setup() {
    // A quiet session gets a refusal at once: no statement is asked for and nothing is written to
    // the transcript.
    if (session_.Quiet()) {
        return false;
    }
    const std::string shown = "showed the printer set-up";
    const Statement* s = session_.AwaitAnswer(shown);
    if (s == nullptr) {
        return false;
    }
    if (s->op != Op::Setup) {
        session_.Mismatch(*s, shown);
        return false;
    }
    const bool ok = s->Is(0, "ok");
    session_.Out().Write(std::string("setup answer=") + (ok ? "ok" : "cancel"));
    return ok;
}

PrintOutcome RobotPrinter::Print(const PrintJob& job) {
    if (session_.Quiet()) {
        return PrintOutcome::Cancelled;
    }
    const std::string shown = "printed " + Quote(job.title) +
                              (job.withDialog ? " with the print dialog" : " without a dialog");
    const Statement* s = session_.AwaitAnswer(shown);
    if (s == nullptr) {
        return PrintOutcome::Cancelled;
    }
    // The parser lets the dialog word and the outcome word stand in either order, so both
    // positions are searched: `print "A" fail dialog` means the same as `print "A" dialog fail`.
    auto says = [s](std::string_view word) { return s->Is(1, word) || s->Is(2, word); };
    // A statement with neither dialog nor nodialog accepts the job either way; only a word that
    // contradicts the job is a mismatch.
    if (s->op != Op::Print || !s->args[0].Matches(job.title) ||
        (says("dialog") && !job.withDialog) || (says("nodialog") && job.withDialog)) {
        session_.Mismatch(*s, shown);
        return PrintOutcome::Cancelled;
    }
    PrintOutcome outcome = PrintOutcome::Printed;
    if (says("cancel")) {
        if (!job.withDialog) {
            session_.Abort(s->line, s->source + ": the job offered no print dialog to cancel");
            return PrintOutcome::Cancelled;
        }
        outcome = PrintOutcome::Cancelled;
    } else if (says("fail")) {
        outcome = PrintOutcome::Failed;
    }

    Transcript& out = session_.Out();
    out.Write("print " + Quote(job.title) + " dialog=" + (job.withDialog ? "yes" : "no") +
              " outcome=" + OutcomeName(outcome) + " lines=" + std::to_string(job.lines.size()));
    for (std::size_t i = 0; i < job.lines.size(); ++i) {
        out.Write("  " + std::to_string(i) + " " + Quote(job.lines[i].layoutCode) + " " +
                  Quote(job.lines[i].text));
    }
    // Cancelled and failed jobs are recorded as well, so the checks below can look at their lines.
    session_.Result().jobs.push_back({job.title, job.withDialog, outcome, job.lines});

    if (outcome == PrintOutcome::Printed) {
        if (job.render) {
            SimulatedPrintDevice device(session_.Dpi());
            job.render(device);
        }
        // Counts only jobs with the outcome Printed, and rises before the callback, which
        // therefore gets 1 for the first one.
        ++printed_;
        if (session_.Options().onPrinted) {
            session_.Options().onPrinted(job, printed_);
        }
    }
    // The checks of the page that follow the print statement belong to it.
    for (;;) {
        const Statement* check = session_.TakeIf(Op::Line);
        if (check == nullptr) {
            check = session_.TakeIf(Op::Lines);
        }
        if (check == nullptr) {
            break;
        }
        CheckLastJob(session_, *check);
    }
    return outcome;
}

void RobotPrinter::CheckLastJob(Session& session, const Statement& s) {
    const std::vector<RecordedPrintJob>& jobs = session.Result().jobs;
    if (jobs.empty()) {
        session.Expectation(s, "nothing has been printed");
        return;
    }
    const RecordedPrintJob& job = jobs.back();
    const std::int64_t count = static_cast<std::int64_t>(job.lines.size());
    if (s.op == Op::Lines) {
        if (count != s.Number(0)) {
            session.Expectation(
                s, "the job " + Quote(job.title) + " has " + std::to_string(count) + " lines");
        }
        return;
    }
    const std::int64_t n = s.Number(0);
    // Lines count from 0, as in the transcript: a job of 3 lines has 0 to 2. The test must come
    // before the cast below, which would turn a negative number into a huge index.
    if (n < 0 || n >= count) {
        session.Expectation(
            s, "the job " + Quote(job.title) + " has " + std::to_string(count) + " lines");
        return;
    }
    const PageLine& line = job.lines[static_cast<std::size_t>(n)];
    if (!s.args[1].Matches(line.layoutCode) || !s.args[2].Matches(line.text)) {
        session.Expectation(s, "the line is " + Quote(line.layoutCode) + " " + Quote(line.text));
    }
}

}  // namespace pawlodge::robot
