#pragma once
// The application's printer on Qt Print Support. With no printer on the
// machine, pages go to PDF files in a folder the settings name.

#include <QString>
#include <functional>
#include <memory>

#include "ui/clock.h"
#include "ui/file_system.h"
#include "ui/printer.h"
#include "ui/settings.h"

class QPrinter;

namespace pawlodge {

class QtDesk;

inline constexpr int kPdfResolution = 600;

class QtPrinter : public Printer {
  public:
    QtPrinter(Settings& settings, FileSystem& files, Clock& clock, QtDesk& desk);
    ~QtPrinter() override;

    bool Setup() override;
    PrintOutcome Print(const PrintJob& job) override;

    // Where the pages go when there is no printer: the setting, else
    // ~/PawLodge/Printouts.
    QString PdfFolder() const;
    // A new file in PdfFolder for the job: "<yyyy-MM-dd hh-mm-ss> <title>.pdf".
    QString NextPdfPath(const std::string& title) const;

    // Whether the machine has a printer; tests replace it.
    std::function<bool()> hasPrinter;

  private:
    PrintOutcome SavePdf(const PrintJob& job, const QString& path, int dpi, bool noPrinter);

    Settings& settings_;
    FileSystem& files_;
    Clock& clock_;
    QtDesk& desk_;
    std::unique_ptr<QPrinter> printer_;
};

}  // namespace pawlodge
