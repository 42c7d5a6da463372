#pragma once
// The layout code of a printed line, e.g. "3, 2, 0, 1, n, 000, A": size (with
// an optional "b" for bold), column in quarter inches, vertical shift in device
// units, face, "u"/"n" underline, three colour digits, justification "A"/"C".

#include <array>
#include <string>
#include <string_view>

namespace pawlodge {

class Random;
class Clock;

inline constexpr int kFontFaceCount = 8;
inline constexpr int kFontSizeCount = 6;
inline constexpr int kNameColourCount = 10;  // indexes 0..9; 10 means a random one of them
inline constexpr int kRandomNameColour = 10;

// Face names by face index; 6 and 7 are empty (the printer's default face).
extern const std::array<std::string_view, kFontFaceCount> FontFaceTable;
// A line's cell height is the vertical resolution divided by its size's divisor.
extern const std::array<double, kFontSizeCount> FontSizeDivisors;
// Colour digits of the establishment name by colour index 0..9.
extern const std::array<std::string_view, kNameColourCount> NameColourTable;
// Channel intensity of each colour digit: trunc(digit x 28.3).
extern const std::array<int, 10> ColourDigitValues;

struct LayoutSpec {
    int sizeIndex = 0;
    bool bold = false;
    int column = 0;         // quarter inches from the left edge of the printable area
    int verticalShift = 0;  // device units; -1 puts the line on the previous line's y
    std::string faceName;
    bool underline = false;
    std::string colour = "000";  // red, green, blue digits, always three characters
    char justify = '\0';         // 'A' starts at the column, 'C' centres
};

// Reads a code field by field; fields are found by commas only, so the blanks
// after the commas are optional. Missing fields read as 0 / empty.
LayoutSpec ParseLayoutCode(std::string_view code);

// The face name of a face index; an index outside the table gives the
// printer's default face (empty name).
std::string_view FontFaceName(int faceIndex);

// The divisor of a size index; an index outside 0..5 is held to the nearest size.
double FontSizeDivisor(int sizeIndex);

// Intensity 0..254 of one colour digit; anything but '0'..'9' reads as 0.
int ColourChannelValue(char digit);

// `code` with its colour field replaced by NameColourTable[colourIndex]; index
// 10 draws one of 0..9 at random each call. The kept fields keep their own
// leading blank, so they are joined with two blanks: "0b, 8, 50, 2, u, 000, C"
// with index 0 gives "0b,  8,  50,  2,  u, 009,  C". An index outside 0..10
// returns the code unchanged.
std::string RecolourLayoutCode(std::string_view code, int colourIndex, Random& random,
                               const Clock& clock);

// The C library's reading of a decimal number: leading white space skipped, an
// optional sign, digits up to the first non-digit; no digits give 0. Values
// beyond the int range are held at its ends.
int ReadLeadingInt(std::string_view text);

}  // namespace pawlodge
