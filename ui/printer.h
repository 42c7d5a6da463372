#pragma once
// The application's printer: set-up dialog and one-page print jobs.

#include <functional>
#include <string>
#include <vector>

#include "ui/print_device.h"

namespace pawlodge {

// The setting of the folder that takes printouts as PDF files when no
// printer can be had.
inline constexpr const char* kPrintingSection = "Printing";
inline constexpr const char* kPdfFolderKey = "PdfFolder";

// One line of a composed page, as the job's recipients see it.
struct PageLine {
    std::string layoutCode;
    std::string text;  // Windows-1252
};

struct PrintJob {
    std::string title;  // the document name in the print queue
    bool withDialog = false;
    std::vector<PageLine> lines;
    // Draws the page on a device; the printer calls it once for page 1.
    std::function<void(PrintDevice&)> render;
};

enum class PrintOutcome { Printed, Cancelled, Failed };

class Printer {
  public:
    virtual ~Printer() = default;
    // The platform's printer set-up dialog; true when the person pressed OK.
    virtual bool Setup() = 0;
    virtual PrintOutcome Print(const PrintJob& job) = 0;
};

}  // namespace pawlodge
