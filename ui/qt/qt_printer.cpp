#include "ui/qt/qt_printer.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

#include "ui/qt/pdf_output.h"
#include "ui/qt/qt_desk.h"
#include "ui/qt/qt_text.h"

namespace pawlodge {

namespace {

// A job title as part of a file name: no folder separators or control characters.
QString FileNamePart(const std::string& title) {
    QString part = ToQt(title);
    for (QChar& c : part) {
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c.unicode() < 0x20) {
            c = QLatin1Char('-');
        }
    }
    return part.trimmed().isEmpty() ? QStringLiteral("page") : part;
}

std::string LocalPath(const QString& path) {
    return QFile::encodeName(path).toStdString();
}

}  // namespace

QtPrinter::QtPrinter(Settings& settings, FileSystem& files, Clock& clock, QtDesk& desk)
    : hasPrinter([] { return !QPrinterInfo::availablePrinters().isEmpty(); }),
      settings_(settings),
      files_(files),
      clock_(clock),
      desk_(desk),
      printer_(std::make_unique<QPrinter>(QPrinter::HighResolution)) {
    // Without a printer the pages are PDF files: A4 with a printer's margins
    // until the person chooses otherwise in the printer set-up.
    if (printer_->outputFormat() == QPrinter::PdfFormat) {
        printer_->setPageLayout(DefaultPdfPageLayout());
    }
}

QtPrinter::~QtPrinter() = default;

bool QtPrinter::Setup() {
    QPageSetupDialog dialog(printer_.get(), desk_.DialogParent());
    return dialog.exec() == QDialog::Accepted;
}

QString QtPrinter::PdfFolder() const {
    QString folder = ToQt(settings_.Get(kPdfFolderKey, "", kPrintingSection)).trimmed();
    if (folder.isEmpty()) {
        return QDir::homePath() + QStringLiteral("/PawLodge/Printouts");
    }
    if (folder == QLatin1String("~") || folder.startsWith(QLatin1String("~/"))) {
        folder.replace(0, 1, QDir::homePath());
    }
    return QDir::cleanPath(folder);
}

QString QtPrinter::NextPdfPath(const std::string& title) const {
    const QString stamp =
        QDateTime::fromSecsSinceEpoch(clock_.Now()).toString(QStringLiteral("yyyy-MM-dd hh-mm-ss"));
    const QString stem =
        PdfFolder() + QLatin1Char('/') + stamp + QLatin1Char(' ') + FileNamePart(title);
    QString path = stem + QStringLiteral(".pdf");
    // Two jobs of the same title within a second keep both pages.
    for (int n = 2; files_.FindFile(LocalPath(path)).has_value(); ++n) {
        path = stem + QStringLiteral(" (%1).pdf").arg(n);
    }
    return path;
}

PrintOutcome QtPrinter::Print(const PrintJob& job) {
    QPrinter& printer = *printer_;
    const bool noPrinter = !hasPrinter();
    if (noPrinter && !job.withDialog) {
        return SavePdf(job, NextPdfPath(job.title), kPdfResolution, true);
    }
    printer.setDocName(ToQt(job.title));
    if (job.withDialog) {
        if (noPrinter || printer.outputFormat() == QPrinter::PdfFormat) {
            // The dialog proposes a new file in the printouts folder each time.
            QDir().mkpath(PdfFolder());
            printer.setOutputFileName(NextPdfPath(job.title));
        }
        QPrintDialog dialog(&printer, desk_.DialogParent());
        dialog.setWindowTitle(QStringLiteral("Print - ") + ToQt(job.title));
        // One page per job: there is no page range or selection to choose.
        dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
        dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
        dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
        dialog.setMinMax(0, 0);
        if (dialog.exec() != QDialog::Accepted) {
            return PrintOutcome::Cancelled;
        }
    }
    if (printer.outputFormat() == QPrinter::PdfFormat) {
        // A file chosen in the dialog is kept; a job without the dialog never
        // overwrites the last one.
        const QString path = job.withDialog && !printer.outputFileName().isEmpty()
                                 ? printer.outputFileName()
                                 : NextPdfPath(job.title);
        return SavePdf(job, path, printer.resolution(), noPrinter);
    }
    return RenderJobOnDevice(job, printer) ? PrintOutcome::Printed : PrintOutcome::Failed;
}

PrintOutcome QtPrinter::SavePdf(const PrintJob& job, const QString& path, int dpi, bool noPrinter) {
    const std::string where = FromQt(QDir::toNativeSeparators(path));
    auto fail = [this, &where](const std::string& reason) {
        desk_.ShowMessage("The page could not be saved as " + where + ":\n" + reason, "Printing",
                          MessageButtons::Ok, MessageIcon::Stop);
        return PrintOutcome::Failed;
    };
    const QString folder = QFileInfo(path).absolutePath();
    if (!QDir().mkpath(folder)) {
        return fail("the folder " + FromQt(QDir::toNativeSeparators(folder)) + " cannot be made.");
    }
    // The paper and orientation chosen in the printer set-up.
    const std::optional<std::string> bytes = RenderJobToPdfBytes(job, dpi, printer_->pageLayout());
    if (!bytes.has_value()) {
        return fail("the page could not be drawn.");
    }
    const WriteResult written = files_.WriteFileAtomic(LocalPath(path), *bytes);
    if (!written.ok) {
        return fail(written.error);
    }
    const std::string why = noPrinter ? "There is no printer on this computer, so the page was "
                                        "saved as a PDF file:\n"
                                      : "The page was saved as a PDF file:\n";
    desk_.ShowMessage(why + where, "Printing");
    return PrintOutcome::Printed;
}

}  // namespace pawlodge
