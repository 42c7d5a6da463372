#pragma once
// Texts crossing between the program (Windows-1252 bytes) and Qt (UTF-16).

#include <QString>
#include <string>
#include <string_view>

namespace pawlodge {

QString ToQt(std::string_view cp1252);

// Characters Windows-1252 cannot hold become '?'; the entry widgets refuse
// such characters, so a person's typing never reaches this.
std::string FromQt(const QString& text);

// Multi-line texts: the program keeps CR LF line breaks, Qt's boxes LF.
QString MultiLineToQt(std::string_view cp1252);
std::string MultiLineFromQt(QString text);

// True when every character of `text` has a Windows-1252 byte.
bool FitsCp1252(const QString& text);

}  // namespace pawlodge
