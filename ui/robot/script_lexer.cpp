/*
 * Turns one script line into tokens, and hex text into bytes. LexLine walks the line with a single
 * index and makes one token per round, either a bare word or a quoted string; escapes and
 * variables are understood only inside quotes. Characters pass through a TokenBuilder, which
 * converts them from UTF-8 to Windows-1252, while escaped bytes and variable values skip that
 * conversion. The first fault ends the line and is returned as text in the result's error.
 */
#include "ui/robot/script_lexer.h"

#include "ui/cp1252.h"

namespace pawlodge::robot {

namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

int HexValue(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

// Collects the bytes of one token: UTF-8 runs are converted as they end,
// escapes and variables go in as they are.
class TokenBuilder {
  public:
    void AddUtf8(char c) { pending_ += c; }
    // Pending text is flushed first so that the bytes land after it in the right order. The result
    // speaks only of that earlier text; the raw bytes themselves are not checked.
    bool AddRaw(std::string_view bytes) {
        const bool ok = Flush();
        out_ += bytes;
        return ok;
    }
    // Converts the whole run at once, because a UTF-8 character may span several chars and could
    // not be converted one char at a time.
    bool Flush() {
        std::string converted;
        const bool ok = Utf8ToCp1252(pending_, converted);
        out_ += converted;
        pending_.clear();
        return ok;
    }
    std::string Take() { return std::move(out_); }

  private:
    std::string pending_;
    std::string out_;
};

// Completes messages that begin with "the string holds" or "the word holds".
const char* const kNotCp1252 = "a character Windows-1252 cannot hold (or text that is not UTF-8)";

}  // namespace

std::string_view TrimBlanks(std::string_view line) {
    while (!line.empty() && (IsBlank(line.front()))) {
        line.remove_prefix(1);
    }
    // The carriage return is left over when a file with CR LF line ends is split at the line feed.
    while (!line.empty() && (IsBlank(line.back()) || line.back() == '\r')) {
        line.remove_suffix(1);
    }
    return line;
}

// Returns the tokens when only blanks are left, so a blank line gives no tokens and no error. On a
// fault the result may still hold the tokens read before it, so look at the error first.
LexResult LexLine(std::string_view line, const ScriptVariables& variables) {
    LexResult result;
    std::size_t i = 0;
    auto fail = [&](std::string message) {
        result.error = std::move(message);
        return result;
    };
    while (true) {
        while (i < line.size() && IsBlank(line[i])) {
            ++i;
        }
        if (i >= line.size()) {
            return result;
        }
        Token token;
        TokenBuilder builder;
        if (line[i] == '"') {
            token.quoted = true;
            ++i;
            bool closed = false;
            while (i < line.size()) {
                const char c = line[i];
                if (c == '"') {
                    closed = true;
                    ++i;
                    break;
                }
                if (c == '\\') {
                    // A backslash at the very end leaves the string open, so it is reported below
                    // as a missing closing quote.
                    if (i + 1 >= line.size()) {
                        break;
                    }
                    const char e = line[i + 1];
                    std::string byte;
                    switch (e) {
                        case 'n':
                            byte = "\n";
                            break;
                        case 'r':
                            byte = "\r";
                            break;
                        case 't':
                            byte = "\t";
                            break;
                        case '\\':
                            byte = "\\";
                            break;
                        case '"':
                            byte = "\"";
                            break;
                        case 'x': {
                            // The bounds tests make a line that ends too early count as a missing
                            // digit. For \x41 the digits are 4 and 1, giving 4 * 16 + 1 = 65, the
                            // byte for "A".
                            const int high = i + 2 < line.size() ? HexValue(line[i + 2]) : -1;
                            const int low = i + 3 < line.size() ? HexValue(line[i + 3]) : -1;
                            if (high < 0 || low < 0) {
                                return fail("\\x needs two hex digits");
                            }
                            byte = std::string(1, static_cast<char>(high * 16 + low));
                            // Skips the two digits; the step shared by the escapes below then
                            // skips the backslash and its letter.
                            i += 2;
                            break;
                        }
                        default:
                            return fail(std::string("unknown escape \\") + e);
                    }
                    if (!builder.AddRaw(byte)) {
                        return fail(std::string("the string holds ") + kNotCp1252);
                    }
                    i += 2;
                    continue;
                }
                if (c == '$' && line.substr(i).starts_with("${")) {
                    const std::size_t end = line.find('}', i);
                    // Without a closing brace the name is empty. An empty or unknown name leaves
                    // `value` null, and the "${" is then kept as ordinary text.
                    const std::string_view name =
                        end == std::string_view::npos ? "" : line.substr(i + 2, end - i - 2);
                    const std::optional<std::string>* value = nullptr;
                    const char* source = "";
                    if (name == "WORK") {
                        value = &variables.work;
                        source = "the environment variable PAWLODGE_WORK is not set";
                    } else if (name == "HERE") {
                        value = &variables.here;
                        source = "the script's folder is not known";
                    }
                    if (value != nullptr) {
                        if (!value->has_value()) {
                            return fail("${" + std::string(name) + "}: " + source);
                        }
                        // The value goes in as it is, so a backslash or "${" inside it is not
                        // expanded again, and it must already be in the program's bytes.
                        if (!builder.AddRaw(**value)) {
                            return fail(std::string("the string holds ") + kNotCp1252);
                        }
                        i = end + 1;
                        continue;
                    }
                }
                builder.AddUtf8(c);
                ++i;
            }
            if (!closed) {
                return fail("the string has no closing quote");
            }
            if (i < line.size() && !IsBlank(line[i])) {
                return fail("a blank must follow a string's closing quote");
            }
        } else {
            while (i < line.size() && !IsBlank(line[i])) {
                if (line[i] == '"') {
                    return fail("a quote inside a word");
                }
                builder.AddUtf8(line[i]);
                ++i;
            }
        }
        // Converts what is left since the last escape or variable; without this the end of the
        // token would be lost. An empty string "" still yields a token, with empty text.
        if (!builder.Flush()) {
            return fail(std::string(token.quoted ? "the string" : "the word") + " holds " +
                        kNotCp1252);
        }
        token.text = builder.Take();
        result.tokens.push_back(std::move(token));
    }
}

// `high` holds the first digit of a pair, or -1 between pairs. "0A ff" gives the two bytes 10 and
// 255, while "0 A" and "0Af" fail. Empty text gives no bytes, which is not a failure.
std::optional<std::string> ParseHexBytes(std::string_view text) {
    std::string bytes;
    int high = -1;
    for (const char c : text) {
        if (IsBlank(c)) {
            if (high >= 0) {
                return std::nullopt;  // a blank between the two digits of a byte
            }
            continue;
        }
        const int value = HexValue(c);
        if (value < 0) {
            return std::nullopt;
        }
        if (high < 0) {
            high = value;
        } else {
            bytes += static_cast<char>(high * 16 + value);
            high = -1;
        }
    }
    if (high >= 0) {
        return std::nullopt;
    }
    return bytes;
}

}  // namespace pawlodge::robot
