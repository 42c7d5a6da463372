#pragma once
// One print job as a one-page PDF: what the printer writes when the machine
// has no printer, and what pawlodge-robot --pdf writes. Needs a
// QGuiApplication (the offscreen platform will do), no widgets.

#include <QPageLayout>
#include <QPagedPaintDevice>
#include <optional>
#include <string>

#include "ui/file_system.h"
#include "ui/printer.h"

namespace pawlodge {

// Draws the job's page on a printer or PDF writer; false when the device
// cannot be painted on.
bool RenderJobOnDevice(const PrintJob& job, QPagedPaintDevice& device);

// A4 upright, the printable area a quarter inch in from every edge, as on a
// typical printer.
QPageLayout DefaultPdfPageLayout();

// The PDF bytes of the job at `dpi` dots per inch; the page's origin is the
// top-left corner of the layout's printable area. nullopt when nothing could
// be rendered.
std::optional<std::string> RenderJobToPdfBytes(const PrintJob& job, int dpi,
                                               const QPageLayout& layout = DefaultPdfPageLayout());

// Writes the job's PDF to `path` through `files` (an atomic whole-file write).
bool RenderJobToPdf(const PrintJob& job, const std::string& path, int dpi, FileSystem& files);
// The same on the real disk.
bool RenderJobToPdf(const PrintJob& job, const std::string& path, int dpi);

}  // namespace pawlodge
