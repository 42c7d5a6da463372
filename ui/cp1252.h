#pragma once
// Windows-1252, the encoding of every text inside the program, and UTF-8, the
// encoding of the window system and of the robot's scripts.
//
// Every byte has a code point: the five bytes Windows-1252 leaves undefined
// (0x81, 0x8D, 0x8F, 0x90, 0x9D) stand for the C1 controls of the same number,
// so any byte string survives a trip through UTF-8 and back.

#include <optional>
#include <string>
#include <string_view>

namespace pawlodge {

// The Unicode code point of one Windows-1252 byte.
char32_t Cp1252ToCodePoint(unsigned char byte);

// The byte for a code point, or nullopt when Windows-1252 cannot hold it.
std::optional<unsigned char> CodePointToCp1252(char32_t codePoint);

bool CanHoldInCp1252(char32_t codePoint);

std::string Cp1252ToUtf8(std::string_view cp1252);

// Converts `utf8` into `out`. Characters Windows-1252 cannot hold, and bytes
// that are not valid UTF-8, become '?'; the result says whether there were none.
bool Utf8ToCp1252(std::string_view utf8, std::string& out);

}  // namespace pawlodge
