#pragma once
// ASCII letter case, as file names and settings keys are compared: only A..Z
// and a..z differ in case; every other byte (Windows-1252 letters included)
// stands for itself.

#include <string>
#include <string_view>

namespace pawlodge {

constexpr char AsciiLower(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

// `text` with ASCII capitals made small.
inline std::string AsciiLowerCase(std::string text) {
    for (char& c : text) {
        c = AsciiLower(c);
    }
    return text;
}

inline bool EqualsIgnoringAsciiCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (AsciiLower(a[i]) != AsciiLower(b[i])) {
            return false;
        }
    }
    return true;
}

}  // namespace pawlodge
