#pragma once
// Text made with a C library format, as the program's texts are written
// ("%02d:%02d hrs", "%c%01.2f" and the like). Text arguments are passed as
// NUL-terminated strings; the result is never cut.

#include <string>

namespace pawlodge {

[[gnu::format(printf, 1, 2)]] std::string FormatText(const char* format, ...);

}  // namespace pawlodge
