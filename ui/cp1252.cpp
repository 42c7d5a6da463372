/*
 * Converts text between Windows-1252 and UTF-8, one character at a time, with a Unicode code point
 * as the step in between. Going out, each byte is mapped to its code point and appended as UTF-8,
 * which cannot fail. Coming in, characters are taken off the front of a shrinking view and mapped
 * back, with '?' for whatever has no byte.
 */
#include "ui/cp1252.h"

#include <array>

namespace pawlodge {
namespace {

// Code points of the bytes 0x80..0x9F; the rest of the bytes are their own
// code points (ASCII and Latin-1).
constexpr std::array<char32_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80-87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 88-8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90-97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 98-9F
};

// Writes one to three bytes by the size of the code point: 0x20AC becomes E2 82 AC.
void AppendUtf8(char32_t c, std::string& out) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        // Every code point of the table lies in the Basic Multilingual Plane.
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// Decodes one UTF-8 character at the front of `text` and removes it; nullopt
// (removing one byte) when the bytes there are not valid UTF-8.
std::optional<char32_t> TakeUtf8(std::string_view& text) {
    // The caller must pass a non-empty view; the loop in Utf8ToCp1252 sees to that.
    const auto lead = static_cast<unsigned char>(text[0]);
    std::size_t length = 0;
    char32_t c = 0;
    char32_t smallest = 0;
    if (lead < 0x80) {
        text.remove_prefix(1);
        return lead;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2, c = lead & 0x1F, smallest = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3, c = lead & 0x0F, smallest = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4, c = lead & 0x07, smallest = 0x10000;
    } else {
        // Stray continuation bytes land here, as do C0, C1 and F5 to FF, which no valid sequence
        // starts with.
        text.remove_prefix(1);
        return std::nullopt;
    }
    if (text.size() < length) {
        text.remove_prefix(1);
        return std::nullopt;
    }
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[i]);
        if ((next & 0xC0) != 0x80) {
            text.remove_prefix(1);
            return std::nullopt;
        }
        c = (c << 6) | (next & 0x3F);
    }
    // Refuses overlong forms (E0 80 80 decodes to 0, below 0x800), surrogates and values past the
    // end of Unicode.
    if (c < smallest || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
        text.remove_prefix(1);
        return std::nullopt;
    }
    text.remove_prefix(length);
    return c;
}

}  // namespace

char32_t Cp1252ToCodePoint(unsigned char byte) {
    return (byte >= 0x80 && byte <= 0x9F) ? kHighControls[byte - 0x80] : char32_t{byte};
}

std::optional<unsigned char> CodePointToCp1252(char32_t codePoint) {
    if (codePoint < 0x80 || (codePoint >= 0xA0 && codePoint <= 0xFF)) {
        return static_cast<unsigned char>(codePoint);
    }
    // A table index plus 0x80 is the byte: 0x20AC sits at index 0 and gives 0x80. Code point 0x80
    // itself is not in the table, so it has no byte.
    for (std::size_t i = 0; i < kHighControls.size(); ++i) {
        if (kHighControls[i] == codePoint) {
            return static_cast<unsigned char>(0x80 + i);
        }
    }
    return std::nullopt;
}

bool CanHoldInCp1252(char32_t codePoint) {
    return CodePointToCp1252(codePoint).has_value();
}

std::string Cp1252ToUtf8(std::string_view cp1252) {
    std::string out;
    out.reserve(cp1252.size() + cp1252.size() / 4);
    for (const char byte : cp1252) {
        AppendUtf8(Cp1252ToCodePoint(static_cast<unsigned char>(byte)), out);
    }
    return out;
}

bool Utf8ToCp1252(std::string_view utf8, std::string& out) {
    // Cleared before the input is read, so `utf8` must not be a view of `out`.
    out.clear();
    // Enough for any input, since each pass removes at least one byte and adds exactly one.
    out.reserve(utf8.size());
    bool complete = true;
    while (!utf8.empty()) {
        const std::optional<char32_t> c = TakeUtf8(utf8);
        const std::optional<unsigned char> byte = c ? CodePointToCp1252(*c) : std::nullopt;
        if (byte) {
            out += static_cast<char>(*byte);
        } else {
            out += '?';
            complete = false;
        }
    }
    return complete;
}

}  // namespace pawlodge
