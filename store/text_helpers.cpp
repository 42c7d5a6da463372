/*
 * Searches and converts short texts and draws small pseudo-random numbers. The two number
 * conversions share one front end that skips blanks and takes a sign; each then scans digits
 * itself and applies the sign last. TextBefore and TextAfter both rest on FindText and its -1 for
 * no match. RandomUpTo keeps its state in the caller's generator, so successive calls on one
 * generator depend on each other.
 */
#include "store/text_helpers.h"

#include <charconv>
#include <climits>
#include <cmath>
#include <cstdint>

namespace pawlodge {
namespace {

// A fixed set, so the locale plays no part and bytes above 0x7F, negative where char is signed,
// can be tested without the undefined behaviour isspace would have.
bool IsCSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Skips blanks and reads an optional sign; returns the position after them.
std::size_t SkipBlanksAndSign(std::string_view text, bool& negative) {
    std::size_t i = 0;
    while (i < text.size() && IsCSpace(text[i])) {
        ++i;
    }
    negative = false;
    // Only one sign is taken, so "--5" leaves no digit at the returned position and converts to 0.
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
        negative = text[i] == '-';
        ++i;
    }
    return i;
}

std::size_t SkipDigits(std::string_view text, std::size_t i) {
    while (i < text.size() && IsDigit(text[i])) {
        ++i;
    }
    return i;
}

}  // namespace

int FindText(std::string_view text, std::string_view pattern) {
    if (pattern.empty()) {
        return -1;
    }
    const std::size_t at = text.find(pattern);
    return at == std::string_view::npos ? -1 : static_cast<int>(at);
}

std::string TextBefore(std::string_view text, std::string_view separator) {
    const int at = FindText(text, separator);
    return std::string(at < 0 ? text : text.substr(0, static_cast<std::size_t>(at)));
}

std::string TextAfter(std::string_view text, std::string_view separator) {
    const int at = FindText(text, separator);
    std::size_t from = 0;
    if (at >= 0) {
        from = static_cast<std::size_t>(at) + separator.size();
    } else if (!separator.empty()) {
        // The subtraction cannot wrap: an empty separator does not reach it, leaving `from` at 0
        // and so returning all of the text.
        from = separator.size() - 1;
    }
    // substr throws when the start lies past the end, which a long separator and a short text
    // could cause.
    return from >= text.size() ? std::string() : std::string(text.substr(from));
}

bool HasAlphanumeric(std::string_view text) {
    for (const char c : text) {
        if (IsDigit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) {
            return true;
        }
    }
    return false;
}

int TextToInteger(std::string_view text) {
    bool negative = false;
    std::size_t i = SkipBlanksAndSign(text, negative);
    // Capping at INT_MAX + 2 on each digit keeps value * 10 well inside 64 bits. The cap also
    // stays out of range when negated: -2147483649 is still below INT_MIN.
    constexpr std::int64_t kBeyond = std::int64_t{INT_MAX} + 2;  // past both ends of int
    std::int64_t value = 0;
    for (; i < text.size() && IsDigit(text[i]); ++i) {
        value = value * 10 + (text[i] - '0');
        if (value > kBeyond) {
            value = kBeyond;
        }
    }
    if (negative) {
        value = -value;
    }
    if (value > INT_MAX) {
        return INT_MAX;
    }
    if (value < INT_MIN) {
        return INT_MIN;
    }
    return static_cast<int>(value);
}

double TextToDecimal(std::string_view text) {
    bool negative = false;
    const std::size_t start = SkipBlanksAndSign(text, negative);
    std::size_t i = SkipDigits(text, start);
    std::size_t mantissaDigits = i - start;
    if (i < text.size() && text[i] == '.') {
        const std::size_t fraction = i + 1;
        i = SkipDigits(text, fraction);
        mantissaDigits += i - fraction;
    }
    // Digits on either side of the point are enough, so ".5" and "5." are numbers while "." is
    // not.
    if (mantissaDigits == 0) {
        return 0.0;
    }
    // An exponent counts only when digits follow it.
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        std::size_t e = i + 1;
        if (e < text.size() && (text[e] == '-' || text[e] == '+')) {
            ++e;
        }
        // For "2e+" the position stays before the "e", so the text converts as 2.
        if (e < text.size() && IsDigit(text[e])) {
            i = SkipDigits(text, e);
        }
    }
    double value = 0.0;
    // The sign is left out because from_chars does not accept a leading "+"; it is applied to the
    // result at the end.
    const char* first = text.data() + start;
    const auto [end, error] = std::from_chars(first, text.data() + i, value);
    // from_chars leaves `value` unchanged on a range error, so a result must be chosen here: 1e999
    // becomes infinity and 1e-999 zero.
    if (error == std::errc::result_out_of_range) {
        // Far too large gives infinity, far too small zero, as strtod does.
        const std::string_view number(first, static_cast<std::size_t>(end - first));
        const std::size_t exponent = number.find_first_of("eE");
        const bool tiny = exponent != std::string_view::npos
                              ? number.substr(exponent + 1, 1) == "-"
                              : number.substr(0, number.find('.')).find_first_not_of('0') ==
                                    std::string_view::npos;
        value = tiny ? 0.0 : HUGE_VAL;
    }
    return negative ? -value : value;
}

int RandomUpTo(Random& random, const Clock& clock, int n) {
    if (!random.Seeded()) {
        random.Seed(static_cast<std::uint32_t>(clock.Now()));
    }
    const int drawn = random.Next();
    random.Seed(static_cast<std::uint32_t>(drawn));
    // A draw of 27 with n = 9 gives 27 % 10 = 7. With n below 1 the generator has still been drawn
    // from and reseeded.
    return n > 0 ? drawn % (n + 1) : 0;
}

}  // namespace pawlodge
