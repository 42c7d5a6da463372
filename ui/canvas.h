#pragma once
// Drawing on the main window's client area.

#include <string_view>

#include "ui/print_device.h"

namespace pawlodge {

class Canvas {
public:
    virtual ~Canvas() = default;
    virtual void SetBrush(Rgb colour) = 0;
    virtual void SetPen(Rgb colour, int width) = 0;
    virtual void Rectangle(int left, int top, int right, int bottom) = 0;
    virtual void Ellipse(int left, int top, int right, int bottom) = 0;
    virtual void Line(int x1, int y1, int x2, int y2) = 0;
    // Copies bitmap resource `bitmapId` to (x, y), `width` x `height` pixels of it.
    virtual void DrawBitmap(int bitmapId, int x, int y, int width, int height) = 0;
    // Copies a block of what is already drawn to another place.
    virtual void CopyArea(int sourceX, int sourceY, int width, int height, int x, int y) = 0;
    virtual void SelectFont(const FontRequest& font) = 0;
    virtual void SetTextColour(Rgb colour) = 0;
    virtual void SetTextBackground(Rgb colour) = 0;
    virtual void DrawText(int x, int y, std::string_view text) = 0;
};

}  // namespace pawlodge
