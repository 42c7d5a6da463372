// Printing on Qt: font substitutes, cell heights, the PDF of a page, and
// the printer's PDF folder when the machine has no printer.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFontInfo>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <string>

#include "printing/page_renderer.h"
#include "printing/print_job.h"
#include "printing/print_page.h"
#include "qt_test_support.h"
#include "ui/clock.h"
#include "ui/disk_file_system.h"
#include "ui/qt/font_request.h"
#include "ui/qt/pdf_output.h"
#include "ui/qt/qt_desk.h"
#include "ui/qt/qt_print_device.h"
#include "ui/qt/qt_printer.h"
#include "ui/settings.h"

namespace pawlodge {
namespace {

// Checks printing in three stages, from the font to the finished file. Fonts and text are first
// measured or drawn on an in-memory image; then whole jobs are rendered to PDF and read back with
// the pdftotext and pdfinfo tools, which must be installed; last, a QtPrinter that is told there
// is no printer saves its jobs as PDF files. SamplePage supplies the page for nearly all of the
// jobs, and the text read back must match its lines. In the last stage a fixed clock and time zone
// make the file names predictable, and dialogs are answered by functions handed to WithModals in
// the order the windows appear.
QString FamilyOf(const QFont& font) {
    // A family found in two files is reported with its foundry: "Z003 [urw]".
    return QFontInfo(font).family().section(QStringLiteral(" ["), 0, 0);
}

TEST(PrintFonts, EveryFaceThePagesAskForHasItsSubstitute) {
    const struct {
        const char* face;
        const char* family;
    } cases[] = {
        {"Digital SF", "DSEG7 Classic"},
        {"Times New Roman", "Liberation Serif"},
        {"CloisterBlack BT", "Blankenburg_UNZ1A"},
        {"Arial", "Liberation Sans"},
        {"Arial Narrow", "Liberation Sans Narrow"},
        {"Arial Black", "DejaVu Sans"},
        {"Lucida Calligraphy", "Z003"},
    };
    // Nothing is drawn here; the image is only the device for which the fonts are made.
    QImage page(100, 100, QImage::Format_RGB32);
    for (const auto& c : cases) {
        // The regular and the bold weight must both lead to the same family, so a substitute that
        // exists in one weight only would show up.
        for (const int weight : {400, 700}) {
            const QFont font = MakeFont({c.face, 40, 0, weight}, &page, QFont::Serif);
            EXPECT_EQ(FamilyOf(font), QString::fromLatin1(c.family)) << c.face << " " << weight;
        }
    }
}

TEST(PrintFonts, CellHeightIsWhatThePageAsksFor) {
    QImage page(100, 100, QImage::Format_RGB32);
    // Qt keeps the resolution in dots per metre: 23622 x 0.0254 is 599.9988, which must be
    // reported as 600.
    page.setDotsPerMeterX(23622);  // 600 dots per inch
    page.setDotsPerMeterY(23622);
    QPainter painter(&page);
    QtPrintDevice device(painter);
    EXPECT_EQ(device.DotsPerInchY(), 600);
    for (const char* face : {"Times New Roman", "Arial", "CloisterBlack BT", "Digital SF"}) {
        for (const int height : {85, 120, 300}) {
            device.SelectFont({face, height, 0, 400});
            // The tolerance grows with the size, in whole numbers: 4 for a height of 85, 5 for 120
            // and 13 for 300.
            EXPECT_NEAR(device.FontHeight(), height, height / 25 + 1) << face << " " << height;
        }
    }
    device.SelectFont({"Arial", 120, 0, 400});
    // Only the weight differs between the two measurements, so a greater width shows that bold
    // really took effect.
    const int normal = device.TextWidth("Bold text");
    device.SelectFont({"Arial", 120, 0, 700});
    EXPECT_GT(device.TextWidth("Bold text"), normal);
    EXPECT_EQ(device.TextWidth(""), 0);
}

TEST(PrintDevice, TextIsDrawnBelowTheTopOfItsCell) {
    QImage page(400, 200, QImage::Format_RGB32);
    page.fill(Qt::white);
    {
        // The inner block ends the painter before the pixels are read.
        QPainter painter(&page);
        QtPrintDevice device(painter);
        device.SelectFont({"Arial", 40, 0, 700});
        device.SetTextColour({254, 0, 0});
        device.DrawText(10, 50, "HHHH");
    }
    // -1 means that no inked row has been met. If nothing were drawn, top would stay -1 and the
    // first check below would not pass.
    int top = -1;
    int bottom = -1;
    bool red = false;
    for (int y = 0; y < page.height(); ++y) {
        for (int x = 0; x < page.width(); ++x) {
            const QColor c = page.pixelColor(x, y);
            // Any pixel that is not pure white counts as ink, so the soft edges of the letters are
            // held to the limits of the cell too.
            if (c != Qt::white) {
                top = top < 0 ? y : top;
                bottom = y;
                // Smoothing blends edge pixels with the white page, so one clearly red pixel is
                // enough to prove the colour.
                red = red || (c.red() > 200 && c.green() < 60);
            }
        }
    }
    EXPECT_GE(top, 50);     // nothing above the cell's top
    // The cell starts at 50 and is 40 high, which gives 90.
    EXPECT_LE(bottom, 90);  // nor below its bottom
    EXPECT_GT(bottom - top, 20);
    EXPECT_TRUE(red);
}

PrintPage SamplePage() {
    PrintPage page;
    AppendPrintLine(page, "0b, 20, 150, 2, n, 000, C", "The Purrfect Cattery");
    // The byte A3 is the pound sign in Latin-1, and the tests expect it back from the PDF as a
    // proper £. The literal is split because a hex escape takes in all the hex digits that follow,
    // so "12" would otherwise become part of it.
    AppendPrintLine(page, "3, 2, 0, 1, n, 000, A",
                    "Client: Mrs Smith \xA3"
                    "12.50");
    AppendPrintLine(page, "3, 2, 0, 3, n, 009, A", "Cats: Tibbles, Whiskers");
    AppendPrintLine(page, "4, 2, 0, 4, u, 900, A", "Arrival 01/02/09 Departure 05/02/09");
    AppendPrintLine(page, "3, 2, 0, 5, n, 000, A", "Thank you");
    return page;
}

// Gives the text of a PDF as lines. Blank lines are dropped and runs of spaces become one, so the
// tests compare words and order and not the exact spacing. A tool that does not start, takes over
// 20 seconds or returns an error marks the test as failed and gives an empty list.
QStringList PdfLines(const QString& file) {
    QProcess process;
    process.start(QStringLiteral("pdftotext"),
                  {QStringLiteral("-layout"), file, QStringLiteral("-")});
    if (!process.waitForFinished(20000) || process.exitCode() != 0) {
        ADD_FAILURE() << "pdftotext failed on " << file.toStdString();
        return {};
    }
    QStringList lines;
    for (const QString& line : QString::fromUtf8(process.readAllStandardOutput()).split('\n')) {
        if (!line.trimmed().isEmpty()) {
            lines << line.simplified();
        }
    }
    return lines;
}

// The result is the tool's plain report, in which the tests look for the page count, the title and
// the paper size.
QString PdfInfo(const QString& file) {
    QProcess info;
    info.start(QStringLiteral("pdfinfo"), {file});
    if (!info.waitForFinished(20000)) {
        ADD_FAILURE() << "pdfinfo failed on " << file.toStdString();
    }
    return QString::fromUtf8(info.readAllStandardOutput());
}

TEST(PdfOutput, APageRendersToOnePdfPageWithItsLines) {
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("page.pdf"));
    const PrintJob job = MakePrintJob(SamplePage(), "Client's Account", false);
    ASSERT_TRUE(RenderJobToPdf(job, file.toStdString(), 600));
    EXPECT_EQ(PdfLines(file), (QStringList{"The Purrfect Cattery", "Client: Mrs Smith £12.50",
                                           "Cats: Tibbles, Whiskers",
                                           "Arrival 01/02/09 Departure 05/02/09", "Thank you"}));
    const QString details = PdfInfo(file);
    EXPECT_TRUE(details.contains(QRegularExpression("Pages:\\s+1\\n"))) << details.toStdString();
    // The title given to the job must end up in the document's own details.
    EXPECT_TRUE(details.contains(QStringLiteral("Client's Account"))) << details.toStdString();
}

TEST(PdfOutput, AJobWithoutLinesIsABlankPage) {
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("empty.pdf"));
    PrintPage page;
    ASSERT_TRUE(RenderJobToPdf(MakePrintJob(page, "empty", true), file.toStdString(), 300));
    EXPECT_TRUE(PdfLines(file).isEmpty());
    // A default-built job goes to the same path and must report success as well.
    PrintJob noRenderer;
    EXPECT_TRUE(RenderJobToPdf(noRenderer, file.toStdString(), 300));
}

TEST(PdfOutput, AnUnwritablePathFails) {
    const PrintJob job = MakePrintJob(SamplePage(), "Rates", false);
    // The parent folders do not exist, and the renderer must answer false.
    EXPECT_FALSE(RenderJobToPdf(job, "/nonexistent-folder/x/page.pdf", 300));
}

// The order of the members matters: the printer is built from the settings, files, clock and desk
// above it, and the settings file lies in the temporary folder. Members are destroyed in reverse,
// so the folder is removed last.
class NoPrinterTest : public ::testing::Test {
  protected:
    QTemporaryDir home;
    DiskFileSystem files;
    FixedClock clock{1233446400};  // 2009-02-01 00:00:00 UTC
    Settings settings{home.filePath(QStringLiteral("MEWSTER.INI")).toStdString()};
    QtDesk desk;
    QtPrinter printer{settings, files, clock, desk};

    void SetUp() override {
        // The names of the files carry the clock's time; with UTC the fixed second reads
        // 2009-02-01 00-00-00 on a machine in any zone.
        setenv("TZ", "UTC", 1);
        tzset();
        // Replaces the question to the system, so the tests take the PDF path even where a printer
        // is installed.
        printer.hasPrinter = [] { return false; };
    }
    // Neither "out" nor "printouts" exists at the start, so a job that succeeds has had both made
    // for it.
    QString Folder() const { return home.filePath(QStringLiteral("out/printouts")); }
};

TEST_F(NoPrinterTest, TheJobGoesToAPdfInTheSettingsFolderAndThePersonIsTold) {
    settings.Set("PdfFolder", Folder().toStdString(), "Printing");
    // Filled by ReadAndAccept with the text of the message, which must name the saved file.
    QString told;
    const PrintOutcome outcome = testing::WithModals(
        [&] { return printer.Print(MakePrintJob(SamplePage(), "Client's Account", false)); },
        {testing::ReadAndAccept(told)});
    EXPECT_EQ(outcome, PrintOutcome::Printed);
    const QString file = Folder() + QStringLiteral("/2009-02-01 00-00-00 Client's Account.pdf");
    ASSERT_TRUE(QFile::exists(file)) << file.toStdString();
    EXPECT_TRUE(told.contains(file)) << told.toStdString();
    EXPECT_EQ(PdfLines(file).value(0), QStringLiteral("The Purrfect Cattery"));
    EXPECT_TRUE(PdfInfo(file).contains(QStringLiteral("(A4)")));

    // The same title within the same second keeps both pages.
    EXPECT_EQ(printer.NextPdfPath("Client's Account"),
              Folder() + QStringLiteral("/2009-02-01 00-00-00 Client's Account (2).pdf"));
}

TEST_F(NoPrinterTest, FolderDefaultsUnderHomeAndTitlesCannotLeaveIt) {
    // No PdfFolder has been set yet, so this is the default; the next setting shows that a leading
    // ~ stands for the home folder.
    EXPECT_EQ(printer.PdfFolder(), QDir::homePath() + QStringLiteral("/PawLodge/Printouts"));
    settings.Set("PdfFolder", "~/Pages", "Printing");
    EXPECT_EQ(printer.PdfFolder(), QDir::homePath() + QStringLiteral("/Pages"));
    settings.Set("PdfFolder", Folder().toStdString(), "Printing");
    // Each slash in the title becomes a hyphen, so "../Usage/Page 1" turns into the single file
    // name "..-Usage-Page 1" and cannot climb out of the folder.
    EXPECT_EQ(printer.NextPdfPath("../Usage/Page 1"),
              Folder() + QStringLiteral("/2009-02-01 00-00-00 ..-Usage-Page 1.pdf"));
}

TEST_F(NoPrinterTest, AFolderThatCannotBeMadeFailsTheJobAndSaysSo) {
    // On Linux /proc takes no new folders, not even from root, so this holds whoever runs the
    // tests.
    settings.Set("PdfFolder", "/proc/no-such-place", "Printing");
    QString told;
    const PrintOutcome outcome = testing::WithModals(
        [&] { return printer.Print(MakePrintJob(SamplePage(), "Rates", false)); },
        {testing::ReadAndAccept(told)});
    EXPECT_EQ(outcome, PrintOutcome::Failed);
    EXPECT_TRUE(told.startsWith(QStringLiteral("The page could not be saved")))
        << told.toStdString();
}

TEST_F(NoPrinterTest, WithTheDialogThePersonMayCancel) {
    settings.Set("PdfFolder", Folder().toStdString(), "Printing");
    QString title;
    const PrintOutcome outcome = testing::WithModals(
        [&] { return printer.Print(MakePrintJob(SamplePage(), "Rates", true)); },
        {[&title](QWidget* dialog) {
            // The title is copied while the dialog is still open, since the widget cannot be
            // relied on after Print returns.
            title = dialog->windowTitle();
            static_cast<QDialog*>(dialog)->reject();
        }});
    EXPECT_EQ(outcome, PrintOutcome::Cancelled);
    EXPECT_EQ(title, QStringLiteral("Print - Rates"));
}

TEST_F(NoPrinterTest, SetupIsThePageSetupDialog) {
    for (const bool ok : {false, true}) {
        // Setup must return true when its dialog is accepted and false when it is rejected.
        const bool result =
            testing::WithModals([&] { return printer.Setup(); }, {[ok](QWidget* dialog) {
                                    auto* d = static_cast<QDialog*>(dialog);
                                    ok ? d->accept() : d->reject();
                                }});
        EXPECT_EQ(result, ok);
    }
}

TEST_F(NoPrinterTest, WithTheDialogThePageGoesWhereTheDialogSays) {
    settings.Set("PdfFolder", Folder().toStdString(), "Printing");
    QString told;
    const PrintOutcome outcome = testing::WithModals(
        [&] { return printer.Print(MakePrintJob(SamplePage(), "Rates", true)); },
        {[](QWidget* dialog) { static_cast<QDialog*>(dialog)->accept(); },
         testing::ReadAndAccept(told)});
    EXPECT_EQ(outcome, PrintOutcome::Printed);
    const QString file = Folder() + QStringLiteral("/2009-02-01 00-00-00 Rates.pdf");
    EXPECT_TRUE(QFile::exists(file));
    EXPECT_TRUE(told.contains(file)) << told.toStdString();
    // value(1) is the second line, and it gives an empty string when the list is too short, so the
    // check fails without a crash.
    EXPECT_EQ(PdfLines(file).value(1), QStringLiteral("Client: Mrs Smith £12.50"));
}

}  // namespace
}  // namespace pawlodge
