/*
 * Converts between Windows-1252 bytes and QString by way of UTF-8, with the multi-line pair adding
 * a line-break swap around the plain conversions.
 */
#include "ui/qt/qt_text.h"

#include <QList>

#include "ui/cp1252.h"

namespace pawlodge {

QString ToQt(std::string_view cp1252) {
    const std::string utf8 = Cp1252ToUtf8(cp1252);
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

std::string FromQt(const QString& text) {
    std::string out;
    Utf8ToCp1252(text.toStdString(), out);
    return out;
}

QString MultiLineToQt(std::string_view cp1252) {
    return ToQt(cp1252).replace(QLatin1String("\r\n"), QLatin1String("\n"));
}

std::string MultiLineFromQt(QString text) {
    // Each LF gains a CR, so the text must come with bare LF breaks: "a\r\nb" would end up with
    // two CRs.
    return FromQt(text.replace(QLatin1Char('\n'), QLatin1String("\r\n")));
}

bool FitsCp1252(const QString& text) {
    for (char32_t codePoint : text.toUcs4()) {
        if (!CanHoldInCp1252(codePoint)) {
            return false;
        }
    }
    return true;
}

}  // namespace pawlodge
