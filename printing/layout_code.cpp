/*
 * Reads layout codes into a LayoutSpec and swaps the colour in a code. ParseLayoutCode takes the
 * justification from the end and reads the other fields by their position between commas. It
 * resolves the face name at once but keeps the size index and colour digits raw; FontSizeDivisor
 * and ColourChannelValue translate those later. RecolourLayoutCode works on the text itself, and
 * its result can be parsed again because blanks before a field do no harm.
 */
#include "printing/layout_code.h"

#include <algorithm>
#include <vector>

#include "store/text_helpers.h"
#include "ui/clock.h"
#include "ui/random.h"

namespace pawlodge {

const std::array<std::string_view, kFontFaceCount> FontFaceTable = {"Digital SF",
                                                                    "Times New Roman",
                                                                    "CloisterBlack BT",
                                                                    "Arial",
                                                                    "Arial Narrow",
                                                                    "Arial Black",
                                                                    "",
                                                                    ""};

// The font height is the resolution divided by this, so a higher index means smaller type: at 600
// dots per inch, index 0 gives 300 dots and index 5 gives 85.
const std::array<double, kFontSizeCount> FontSizeDivisors = {2.0, 2.5, 3.5, 4.25, 4.75, 7.0};

const std::array<std::string_view, kNameColourCount> NameColourTable = {
    "009", "500", "090", "050", "900", "909", "055", "550", "990", "000"};

// trunc(d x 28.3) in whole numbers: d x 283 / 10.
const std::array<int, 10> ColourDigitValues = {0, 28, 56, 84, 113, 141, 169, 198, 226, 254};

namespace {

// The result has at least one field, even for empty text, which is why fields[0] needs no check in
// ParseLayoutCode. The fields are views into the text, which must outlive them.
std::vector<std::string_view> SplitAtCommas(std::string_view text) {
    std::vector<std::string_view> fields;
    std::size_t start = 0;
    while (true) {
        const std::size_t comma = text.find(',', start);
        if (comma == std::string_view::npos) {
            fields.push_back(text.substr(start));
            return fields;
        }
        fields.push_back(text.substr(start, comma - start));
        start = comma + 1;
    }
}

std::string_view FieldOrEmpty(const std::vector<std::string_view>& fields, std::size_t index) {
    return index < fields.size() ? fields[index] : std::string_view();
}

}  // namespace

int ReadLeadingInt(std::string_view text) {
    return TextToInteger(text);
}

std::string_view FontFaceName(int faceIndex) {
    if (faceIndex < 0 || faceIndex >= kFontFaceCount) {
        return {};
    }
    return FontFaceTable[static_cast<std::size_t>(faceIndex)];
}

double FontSizeDivisor(int sizeIndex) {
    return FontSizeDivisors[static_cast<std::size_t>(std::clamp(sizeIndex, 0, kFontSizeCount - 1))];
}

int ColourChannelValue(char digit) {
    if (digit < '0' || digit > '9') {
        return 0;
    }
    return ColourDigitValues[static_cast<std::size_t>(digit - '0')];
}

LayoutSpec ParseLayoutCode(std::string_view code) {
    LayoutSpec layout;
    if (code.empty()) {
        return layout;
    }
    layout.justify = code.back();
    // Bold is seen only as the second character of the code, directly after a one-digit size: "3b"
    // is bold, "3 b" is not.
    layout.bold = code.size() > 1 && code[1] == 'b';

    // The justification field is read from the last character alone; the rest
    // is read without it.
    const std::size_t lastComma = code.rfind(',');
    const std::string_view body =
        lastComma == std::string_view::npos ? code : code.substr(0, lastComma);

    const std::vector<std::string_view> fields = SplitAtCommas(body);
    layout.sizeIndex = ReadLeadingInt(fields[0]);
    layout.column = ReadLeadingInt(FieldOrEmpty(fields, 1));
    layout.verticalShift = ReadLeadingInt(FieldOrEmpty(fields, 2));
    layout.faceName = std::string(FontFaceName(ReadLeadingInt(FieldOrEmpty(fields, 3))));

    const std::size_t firstComma = body.find(',');
    const std::size_t secondComma =
        firstComma == std::string_view::npos ? firstComma : body.find(',', firstComma + 1);
    // The search covers everything in the body after the second comma, not just the fifth field,
    // so a "u" in the shift, face or colour field would also underline.
    layout.underline = secondComma != std::string_view::npos &&
                       body.find('u', secondComma + 1) != std::string_view::npos;

    const std::string_view colourField = FieldOrEmpty(fields, 5);
    // Taking the last three characters drops the blank after the comma: " 009" gives "009". A
    // shorter field is filled with zeros on the left, so "9" becomes "009", and a missing one
    // becomes "000". ColourFor relies on there being three characters to index.
    const std::string_view digits =
        colourField.substr(colourField.size() - std::min<std::size_t>(3, colourField.size()));
    layout.colour = std::string(3 - digits.size(), '0') + std::string(digits);
    return layout;
}

std::string RecolourLayoutCode(std::string_view code, int colourIndex, Random& random,
                               const Clock& clock) {
    if (colourIndex == kRandomNameColour) {
        // The drawn index replaces the 10 before the range check, which would otherwise return the
        // code unchanged.
        colourIndex = RandomUpTo(random, clock, kNameColourCount - 1);
    }
    if (colourIndex < 0 || colourIndex >= kNameColourCount) {
        return std::string(code);
    }
    const std::vector<std::string_view> fields = SplitAtCommas(code);
    std::string result;
    // Seven fields are written whatever the input holds: missing ones come out empty, and any past
    // the seventh are dropped.
    for (std::size_t i = 0; i < 7; ++i) {
        if (i > 0) {
            result += ", ";
        }
        result += i == 5 ? NameColourTable[static_cast<std::size_t>(colourIndex)]
                         : FieldOrEmpty(fields, i);
    }
    return result;
}

}  // namespace pawlodge
