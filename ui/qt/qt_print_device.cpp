#include "ui/qt/qt_print_device.h"

#include <QPaintDevice>
#include <QPainter>

#include "ui/qt/font_request.h"
#include "ui/qt/qt_text.h"

namespace pawlodge {

namespace {

// A printer's fonts fall back on a roman face when the named one is missing.
constexpr QFont::StyleHint kPrinterFallback = QFont::Serif;

}  // namespace

QtPrintDevice::QtPrintDevice(QPainter& painter)
    : painter_(painter),
      font_(MakeFont(FontRequest{}, painter.device(), kPrinterFallback)),
      metrics_(font_, painter.device()) {
    painter_.setFont(font_);
    painter_.setPen(Qt::black);
}

int QtPrintDevice::DotsPerInchX() const {
    return painter_.device()->logicalDpiX();
}

int QtPrintDevice::DotsPerInchY() const {
    return painter_.device()->logicalDpiY();
}

void QtPrintDevice::SelectFont(const FontRequest& font) {
    font_ = MakeFont(font, painter_.device(), kPrinterFallback);
    metrics_ = QFontMetrics(font_, painter_.device());
    painter_.setFont(font_);
}

int QtPrintDevice::FontHeight() const {
    return metrics_.height();
}

int QtPrintDevice::TextWidth(std::string_view text) const {
    return metrics_.horizontalAdvance(ToQt(text));
}

void QtPrintDevice::SetTextColour(Rgb colour) {
    painter_.setPen(QColor(colour.red, colour.green, colour.blue));
}

void QtPrintDevice::DrawText(int x, int y, std::string_view text) {
    // The program gives the top of the text cell; Qt draws on the baseline.
    painter_.drawText(x, y + metrics_.ascent(), ToQt(text));
}

}  // namespace pawlodge
