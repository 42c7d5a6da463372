/*
 * Turns a bitmap number into a picture read from an art folder. Image and Icon both find the file
 * with FileOf and decode it with Render, but Image keeps its result in images_ while Icon decodes
 * afresh at each call. Where Icon gets a null image it draws a numbered panel instead; Image hands
 * the null image back.
 */
#include "ui/qt/bitmap_store.h"

#include <QFileInfo>
#include <QPainter>
#include <QSvgRenderer>
#include <utility>

#include "ui/qt/resource_paths.h"

namespace pawlodge {

namespace {

QImage Render(const QString& file, QSize size) {
    if (file.endsWith(QLatin1String(".svg"))) {
        QSvgRenderer renderer(file);
        if (!renderer.isValid()) {
            return {};
        }
        // An empty size, such as the QSize() that Image passes, asks for the drawing's own size.
        if (size.isEmpty()) {
            size = renderer.defaultSize();
        }
        QImage image(size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        renderer.render(&painter);
        return image;
    }
    QImage image(file);
    if (image.isNull() || size.isEmpty()) {
        return image;
    }
    // The shape is kept, so a 32 by 16 picture asked for at 24 by 24 comes out 24 by 12.
    return image.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

}  // namespace

BitmapStore::BitmapStore(QString artFolder) : folder_(std::move(artFolder)) {}

QString BitmapStore::DefaultFolder() {
    return QString::fromStdString(ResourceDir()) + QStringLiteral("/art");
}

QString BitmapStore::FileOf(int id) const {
    for (const char* suffix : {".svg", ".png"}) {
        const QString file = folder_ + QStringLiteral("/bitmap-%1").arg(id) + QLatin1String(suffix);
        if (QFileInfo::exists(file)) {
            return file;
        }
    }
    return {};
}

const QImage& BitmapStore::Image(int id) {
    auto it = images_.find(id);
    if (it == images_.end()) {
        const QString file = FileOf(id);
        // A null image is stored too, so a missing file is looked for once per number. Map entries
        // stay put, which keeps references returned earlier valid.
        it = images_.emplace(id, file.isEmpty() ? QImage() : Render(file, QSize())).first;
    }
    return it->second;
}

QPixmap BitmapStore::Icon(int id, QSize size) const {
    const QString file = FileOf(id);
    QImage image = file.isEmpty() ? QImage() : Render(file, size);
    if (image.isNull()) {
        image = Placeholder(id, size);
    }
    return QPixmap::fromImage(image);
}

QImage BitmapStore::Placeholder(int id, QSize size) {
    QImage image(size.expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // Set in by half a pixel, the 1-pixel pen covers whole edge pixels: a width of 24 runs from
    // 0.5 to 23.5.
    const QRectF frame = QRectF(image.rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    painter.setPen(QPen(QColor(110, 120, 140), 1));
    painter.setBrush(QColor(226, 232, 242));
    const double radius = std::min(frame.width(), frame.height()) / 6.0;
    painter.drawRoundedRect(frame, radius, radius);
    QFont font = painter.font();
    font.setPixelSize(std::max(7, std::min(size.height() / 2, 14)));
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(QColor(70, 80, 100));
    painter.drawText(frame, Qt::AlignCenter, QString::number(id));
    return image;
}

}  // namespace pawlodge
