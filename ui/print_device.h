#pragma once
// A printer's device context as the page renderer sees it. Coordinates are
// device dots from the top-left corner of the printable area.

#include <string>
#include <string_view>

namespace pawlodge {

struct FontRequest {
    std::string face;  // e.g. "Times New Roman"
    int height = 0;    // cell height in device units
    int width = 0;     // average character width (0: the face's own)
    int weight = 400;  // 400 normal, 700 bold
    bool underline = false;
    bool italic = false;
};

struct Rgb {
    int red = 0;
    int green = 0;
    int blue = 0;
    bool operator==(const Rgb&) const = default;
};

class PrintDevice {
public:
    virtual ~PrintDevice() = default;
    virtual int DotsPerInchX() const = 0;
    virtual int DotsPerInchY() const = 0;
    virtual void SelectFont(const FontRequest& font) = 0;
    virtual int FontHeight() const = 0;  // text metric height, internal leading included
    virtual int TextWidth(std::string_view text) const = 0;
    virtual void SetTextColour(Rgb colour) = 0;
    virtual void DrawText(int x, int y, std::string_view text) = 0;  // y: top of the cell
};

}  // namespace pawlodge
