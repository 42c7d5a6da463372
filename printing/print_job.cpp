/*
 * Turns the page buffer into a print job, hands it to the printer and keeps the dialog state in
 * PrintEngine up to date. NormalShowDialog has to be asked before PrintPageJob, which may change
 * the mode it reads. The exit job depends on the dialogPrintDone mark that earlier jobs leave.
 */
#include "printing/print_job.h"

#include <memory>
#include <string>

#include "printing/page_renderer.h"

namespace pawlodge {

bool NormalShowDialog(const PrintEngine& engine) {
    return engine.printDialogMode != kPrintDialogNever;
}

// Goes by the mode alone. Under mode 2, NormalShowDialog answers true before the first job and
// false after it.
void AfterPrintUpdate(PrintEngine& engine) {
    if (engine.printDialogMode == kPrintDialogFirstOnly) {
        engine.dialogPrintDone = true;
        engine.printDialogMode = kPrintDialogNever;
    } else if (engine.printDialogMode == kPrintDialogEveryTime) {
        engine.dialogPrintDone = true;
    }
}

PrintJob MakePrintJob(const PrintPage& page, std::string_view title, bool showDialog) {
    PrintJob job;
    job.title = std::string(title);
    job.withDialog = showDialog;
    const int count = PrintedLineCount(page);
    job.lines.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        const PrintLine& line = page.lines[static_cast<std::size_t>(i)];
        job.lines.push_back(PageLine{std::string(CutText(line.layout, kLayoutCodeMax)),
                                     std::string(CutText(line.text, kPrintTextMax))});
    }
    // The renderer holds the copy through a shared pointer, so the page lives as long as the
    // renderer does.
    auto snapshot = std::make_shared<const PrintPage>(page);
    job.render = [snapshot](PrintDevice& device) { RenderPrintPage(*snapshot, device); };
    return job;
}

bool PrintPageJob(PrintEngine& engine, Printer& printer, std::string_view title, bool showDialog) {
    const PrintOutcome outcome = printer.Print(MakePrintJob(engine.page, title, showDialog));
    AfterPrintUpdate(engine);
    return outcome == PrintOutcome::Printed;
}

bool RunExitPrintJob(PrintEngine& engine, Printer& printer) {
    if (!engine.dialogPrintDone) {
        return false;
    }
    // Sets lineCount to 0, so the job carries no lines.
    ResetPrintPage(engine.page);
    PrintPageJob(engine, printer, "empty", true);
    return true;
}

}  // namespace pawlodge
