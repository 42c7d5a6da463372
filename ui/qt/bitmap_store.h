#pragma once
// The program's bitmap resources: resources/art/bitmap-<id>.svg or .png.
// A bitmap whose file is not there yet is drawn as a neat placeholder.

#include <QImage>
#include <QPixmap>
#include <QString>
#include <map>

namespace pawlodge {

class BitmapStore {
  public:
    explicit BitmapStore(QString artFolder);
    // The folder of the installed resources' artwork.
    static QString DefaultFolder();
    // The folder this store reads its artwork from.
    const QString& Folder() const { return folder_; }

    // The bitmap at its own size; a null image when it has no file.
    const QImage& Image(int id);
    // A tool-bar picture of `size` pixels.
    QPixmap Icon(int id, QSize size) const;

    // What stands in for a missing bitmap: a framed panel with its number.
    static QImage Placeholder(int id, QSize size);

  private:
    QString FileOf(int id) const;

    QString folder_;
    std::map<int, QImage> images_;
};

}  // namespace pawlodge
