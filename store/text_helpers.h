#pragma once
// Small text functions the dialogs and the date code rely on, the C library's
// number conversions, and the pseudo-random numbers of file stems and colours.

#include <string>
#include <string_view>

#include "ui/clock.h"
#include "ui/random.h"

namespace pawlodge {

// Index of the first occurrence of `pattern` in `text`; -1 when there is none
// or `pattern` is empty.
int FindText(std::string_view text, std::string_view pattern);

// The part of `text` before the first occurrence of `separator`; all of `text`
// when it does not occur.
std::string TextBefore(std::string_view text, std::string_view separator);

// The part of `text` right after the first occurrence of `separator`. When it
// does not occur: `text` from position (length of separator - 1) on, so all of
// it for a one-character separator, all but its first character for a
// two-character one (and nothing when the text is shorter than that).
std::string TextAfter(std::string_view text, std::string_view separator);

// True when `text` holds at least one of a..z, A..Z, 0..9.
bool HasAlphanumeric(std::string_view text);

// The C library's conversions (atoi, atof): leading blanks skipped, an optional
// sign, then as much of a number as the text holds; no number gives 0.
// Integers beyond the range of int give its nearest end. Decimals are read
// with "." as the decimal point whatever the locale, and only in the plain
// form digits[.digits][e[sign]digits] (no "inf", "nan" or hexadecimal).
int TextToInteger(std::string_view text);
double TextToDecimal(std::string_view text);

// A pseudo-random number 0..n (0 when n < 1). The first call on a generator
// not yet seeded seeds it from the clock; every call then seeds it with the
// number it drew (0..32767), so the next call starts from the previous result.
int RandomUpTo(Random& random, const Clock& clock, int n);

}  // namespace pawlodge
