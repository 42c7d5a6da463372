/*
 * Builds the text of a run and makes program text fit for it. Write adds its line just as given,
 * so callers pass Windows-1252 text through Quote first, which escapes and converts it to UTF-8.
 */
#include "ui/robot/transcript.h"

#include "ui/cp1252.h"

namespace pawlodge::robot {

namespace {

bool IsControl(unsigned char byte) {
    // C0 controls, DEL, and the five bytes Windows-1252 leaves undefined.
    return byte < 0x20 || byte == 0x7F || byte == 0x81 || byte == 0x8D || byte == 0x8F ||
           byte == 0x90 || byte == 0x9D;
}

}  // namespace

std::string Quote(std::string_view cp1252) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out = "\"";
    std::size_t plain = 0;  // start of the run not yet converted
    auto flush = [&](std::size_t end) {
        out += Cp1252ToUtf8(cp1252.substr(plain, end - plain));
        // Steps over the byte at `end`, which the caller writes as an escape.
        plain = end + 1;
    };
    for (std::size_t i = 0; i < cp1252.size(); ++i) {
        const auto byte = static_cast<unsigned char>(cp1252[i]);
        const char* escape = nullptr;
        switch (byte) {
            case '\n':
                escape = "\\n";
                break;
            case '\r':
                escape = "\\r";
                break;
            case '\t':
                escape = "\\t";
                break;
            case '\\':
                escape = "\\\\";
                break;
            case '"':
                escape = "\\\"";
                break;
            default:
                break;
        }
        if (escape == nullptr && !IsControl(byte)) {
            continue;
        }
        // For a, tab, b this converts "a" and leaves plain at 2; the last flush then converts "b".
        flush(i);
        if (escape != nullptr) {
            out += escape;
        } else {
            out += "\\x";
            out += kHex[byte >> 4];
            out += kHex[byte & 15];
        }
    }
    // Converts what follows the last escape, or the whole text when there was none.
    flush(cp1252.size());
    out += '"';
    return out;
}

void Transcript::Write(std::string_view line) {
    if (stopped_) {
        return;
    }
    text_ += line;
    text_ += '\n';
    if (stream_ != nullptr) {
        *stream_ << line << '\n';
        stream_->flush();
    }
}

}  // namespace pawlodge::robot
