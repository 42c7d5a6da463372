#pragma once
// Printing the page as one print job, and the print-dialog rule.

#include <string_view>

#include "printing/print_engine.h"
#include "ui/printer.h"

namespace pawlodge {

// The normal show-dialog flag of a report: true unless PrintDialogMode is 0.
bool NormalShowDialog(const PrintEngine& engine);

// What every job leaves behind: mode 2 becomes 0 and marks a dialog print
// done; mode 1 marks it done.
void AfterPrintUpdate(PrintEngine& engine);

// The job for the engine's page as it stands: its lines 0..lineCount-1 and a
// renderer that draws a copy of the page, so the job stays whole even if the
// printer draws it after the page has been reused.
PrintJob MakePrintJob(const PrintPage& page, std::string_view title, bool showDialog);

// Prints the page, then runs the after-print update whatever the outcome.
// True only when the printer reports the job as printed.
bool PrintPageJob(PrintEngine& engine, Printer& printer, std::string_view title, bool showDialog);

// The tool bar's Exit: when a print with the dialog has happened in this run,
// one blank job titled "empty" is printed with the dialog. True when that job ran.
bool RunExitPrintJob(PrintEngine& engine, Printer& printer);

}  // namespace pawlodge
