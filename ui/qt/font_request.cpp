#include "ui/qt/font_request.h"

#include <QFontMetricsF>
#include <algorithm>
#include <cmath>

#include "ui/qt/qt_text.h"

namespace pawlodge {

namespace {

// Weights above 1000 are taken as the heaviest; 0 means the face's normal.
int QtWeight(const FontRequest& request) {
    // The installed stand-in for this face is an ordinary sans: only its
    // heaviest weight comes near the look of the face itself.
    if (request.face == "Arial Black") {
        return QFont::Black;
    }
    if (request.weight <= 0) {
        return QFont::Normal;
    }
    return std::clamp(request.weight, 100, 900);
}

}  // namespace

QFont MakeFont(const FontRequest& request, const QPaintDevice* device, QFont::StyleHint fallback) {
    QFont font;
    font.setStyleHint(fallback);
    // No face named: the platform's face of the fallback kind.
    font.setFamily(request.face.empty() ? font.defaultFamily() : ToQt(request.face));
    font.setWeight(static_cast<QFont::Weight>(QtWeight(request)));
    font.setUnderline(request.underline);
    font.setItalic(request.italic);
    font.setKerning(false);
    if (request.height < 0) {
        font.setPixelSize(-request.height);
    } else if (request.height > 0) {
        // Qt sizes a face by its em; the program asks for the whole cell.
        font.setPixelSize(request.height);
        const double cell = QFontMetricsF(font, device).height();
        if (cell > 0) {
            const double em = request.height * static_cast<double>(request.height) / cell;
            font.setPixelSize(std::max(1, static_cast<int>(std::lround(em))));
        }
    }
    if (request.width > 0) {
        const double average = QFontMetricsF(font, device).averageCharWidth();
        if (average > 0) {
            const int stretch = static_cast<int>(std::lround(100.0 * request.width / average));
            font.setStretch(std::clamp(stretch, 1, 4000));
        }
    }
    return font;
}

}  // namespace pawlodge
