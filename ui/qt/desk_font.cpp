#include "ui/qt/desk_font.h"

#include <QApplication>
#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>

namespace pawlodge {

namespace {

// Metric-compatible with Arial: a label, a column of a list or a tab stop
// that was given room for its text in dialog units keeps it, where a wider
// face would push the text into the next column.
constexpr const char* kDeskFace = "Liberation Sans";
constexpr double kDeskPointSize = 9.0;

}  // namespace

void UseDeskFont() {
    if (!QFontDatabase::hasFamily(QString::fromLatin1(kDeskFace))) {
        return;
    }
    QFont font(QString::fromLatin1(kDeskFace));
    font.setPointSizeF(kDeskPointSize);
    font.setStyleHint(QFont::SansSerif);
    QApplication::setFont(font);
}

}  // namespace pawlodge
