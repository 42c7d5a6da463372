#include "ui/qt/qt_canvas.h"

#include <QFontMetrics>
#include <algorithm>

#include "ui/qt/bitmap_store.h"
#include "ui/qt/font_request.h"
#include "ui/qt/qt_text.h"

namespace pawlodge {

namespace {

QColor ToColour(Rgb c) {
    return QColor(c.red, c.green, c.blue);
}

// The window system's shapes cover left..right-1 and top..bottom-1, outline included.
QRect ShapeRect(int left, int top, int right, int bottom) {
    return QRect(QPoint(std::min(left, right), std::min(top, bottom)),
                 QPoint(std::max(left, right) - 1, std::max(top, bottom) - 1));
}

}  // namespace

QtCanvas::QtCanvas(QPainter& painter, QImage& target, BitmapStore& bitmaps)
    : painter_(painter),
      target_(target),
      bitmaps_(bitmaps),
      pen_(Qt::black, 1),
      font_(MakeFont(FontRequest{}, &target)) {
    // The device context's starting state: white brush, black pen, black text
    // on an opaque white background.
    painter_.setBrush(Qt::white);
    painter_.setPen(pen_);
    painter_.setFont(font_);
}

void QtCanvas::SetBrush(Rgb colour) {
    painter_.setBrush(ToColour(colour));
}

void QtCanvas::SetPen(Rgb colour, int width) {
    pen_ = QPen(ToColour(colour), std::max(1, width));
    pen_.setJoinStyle(Qt::MiterJoin);
    painter_.setPen(pen_);
}

void QtCanvas::Rectangle(int left, int top, int right, int bottom) {
    const QRect area = ShapeRect(left, top, right, bottom);
    // A one-pixel outline drawn on the rectangle's edge pixels.
    painter_.drawRect(area.adjusted(0, 0, -1, -1));
}

void QtCanvas::Ellipse(int left, int top, int right, int bottom) {
    painter_.save();
    painter_.setRenderHint(QPainter::Antialiasing);
    painter_.drawEllipse(ShapeRect(left, top, right, bottom).adjusted(0, 0, -1, -1));
    painter_.restore();
}

void QtCanvas::Line(int x1, int y1, int x2, int y2) {
    painter_.save();
    painter_.setRenderHint(QPainter::Antialiasing);
    painter_.drawLine(x1, y1, x2, y2);
    painter_.restore();
}

void QtCanvas::DrawBitmap(int bitmapId, int x, int y, int width, int height) {
    if (width <= 0 || height <= 0) {
        return;
    }
    const QImage& image = bitmaps_.Image(bitmapId);
    if (image.isNull()) {
        painter_.drawImage(QPoint(x, y), BitmapStore::Placeholder(bitmapId, QSize(width, height)));
        return;
    }
    // Only the part of the block that lies on the bitmap is copied.
    const QRect part = QRect(0, 0, width, height).intersected(image.rect());
    painter_.drawImage(QPoint(x, y), image, part);
}

void QtCanvas::CopyArea(int sourceX, int sourceY, int width, int height, int x, int y) {
    if (width <= 0 || height <= 0) {
        return;
    }
    const QImage block = target_.copy(sourceX, sourceY, width, height);
    painter_.drawImage(QPoint(x, y), block);
}

void QtCanvas::SelectFont(const FontRequest& font) {
    font_ = MakeFont(font, &target_);
    painter_.setFont(font_);
}

void QtCanvas::SetTextColour(Rgb colour) {
    textColour_ = ToColour(colour);
}

void QtCanvas::SetTextBackground(Rgb colour) {
    textBackground_ = ToColour(colour);
}

void QtCanvas::DrawText(int x, int y, std::string_view text) {
    const QString shown = ToQt(text);
    const QFontMetrics metrics(font_, &target_);
    // Text goes on an opaque box of the background colour, one cell high.
    painter_.fillRect(QRect(x, y, metrics.horizontalAdvance(shown), metrics.height()),
                      textBackground_);
    painter_.setPen(textColour_);
    painter_.drawText(x, y + metrics.ascent(), shown);
    painter_.setPen(pen_);
}

}  // namespace pawlodge
