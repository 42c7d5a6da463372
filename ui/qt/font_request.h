#pragma once
// Fonts as the program asks for them (face name, cell height in device
// pixels, average width, weight) made into QFonts for one paint device.

#include <QFont>

#include "ui/print_device.h"

class QPaintDevice;

namespace pawlodge {

// `fallback` is the kind of face used when the named face is not installed.
// The cell height (ascent + descent) comes out as close to `request.height`
// as the face allows; a negative height is a character (em) height instead.
QFont MakeFont(const FontRequest& request, const QPaintDevice* device,
               QFont::StyleHint fallback = QFont::AnyStyle);

}  // namespace pawlodge
