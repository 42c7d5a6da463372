#include "ui/qt/client_area.h"

#include <QPaintEvent>
#include <QPainter>

#include "ui/application.h"
#include "ui/qt/qt_canvas.h"

namespace pawlodge {

ClientArea::ClientArea(Application& app, BitmapStore& bitmaps, QWidget* parent)
    : QWidget(parent), app_(app), bitmaps_(bitmaps) {
    setObjectName(QStringLiteral("clientArea"));
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void ClientArea::paintEvent(QPaintEvent* /*event*/) {
    // The whole screen is drawn into an image first: the painting copies
    // blocks of what it has already drawn.
    if (screen_.size() != size()) {
        screen_ = QImage(size(), QImage::Format_RGB32);
    }
    screen_.fill(kClientBackground);
    {
        QPainter painter(&screen_);
        QtCanvas canvas(painter, screen_, bitmaps_);
        app_.Paint(canvas);
    }
    QPainter(this).drawImage(0, 0, screen_);
    emit painted();
}

}  // namespace pawlodge
