/*
 * Draws a print job through QtPrintDevice and collects the PDF in memory, then hands the finished
 * bytes to a FileSystem in one write. The path functions build on the bytes function, which builds
 * on the device function, and a failure travels up as nullopt or false. The device function also
 * serves other paged devices, such as a printer.
 */
#include "ui/qt/pdf_output.h"

#include <QBuffer>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include "ui/disk_file_system.h"
#include "ui/qt/qt_print_device.h"
#include "ui/qt/qt_text.h"

namespace pawlodge {

namespace {

constexpr double kPrintableMarginInches = 0.25;

}  // namespace

bool RenderJobOnDevice(const PrintJob& job, QPagedPaintDevice& device) {
    QPainter painter;
    if (!painter.begin(&device)) {
        return false;
    }
    // Must come after begin: its constructor already sets the font and pen on the painter.
    QtPrintDevice printDevice(painter);
    // One job is one page: the page is drawn once, and no new page is begun.
    if (job.render) {
        job.render(printDevice);
    }
    return painter.end();
}

QPageLayout DefaultPdfPageLayout() {
    // 0.25 inch times 25.4 gives 6.35, in the millimetres the layout below is told to use.
    const double margin = kPrintableMarginInches * 25.4;
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                       QMarginsF(margin, margin, margin, margin), QPageLayout::Millimeter);
}

std::optional<std::string> RenderJobToPdfBytes(const PrintJob& job, int dpi,
                                               const QPageLayout& layout) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        // The writer has its own block so that it is gone before the buffer's bytes are read.
        QPdfWriter writer(&buffer);
        writer.setResolution(dpi > 0 ? dpi : 600);
        writer.setCreator(QStringLiteral("PawLodge"));
        writer.setTitle(ToQt(job.title));
        writer.setPageLayout(layout);
        if (!RenderJobOnDevice(job, writer)) {
            return std::nullopt;
        }
    }
    const QByteArray& bytes = buffer.data();
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

bool RenderJobToPdf(const PrintJob& job, const std::string& path, int dpi, FileSystem& files) {
    // A failed rendering stops here, so a file already at the path is left as it was.
    const std::optional<std::string> bytes = RenderJobToPdfBytes(job, dpi);
    return bytes.has_value() && files.WriteFileAtomic(path, *bytes).ok;
}

bool RenderJobToPdf(const PrintJob& job, const std::string& path, int dpi) {
    DiskFileSystem files;
    return RenderJobToPdf(job, path, dpi, files);
}

}  // namespace pawlodge
