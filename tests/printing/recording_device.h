#pragma once
// A print device with fixed metrics that records what is drawn.
// 300 x 600 dots per inch (the two axes differ so a mix-up shows); the font
// height is the cell height plus 3; a text is (cell height / 4 + 1) dots per
// character plus 1, so widths can be odd.

#include <string>
#include <string_view>
#include <vector>

#include "ui/print_device.h"

namespace pawlodge::testing {

struct DrawnText {
    int x = 0;
    int y = 0;
    std::string text;
    FontRequest font;
    Rgb colour;
};

class RecordingDevice : public PrintDevice {
  public:
    int DotsPerInchX() const override { return dotsX; }
    int DotsPerInchY() const override { return dotsY; }
    void SelectFont(const FontRequest& font) override { font_ = font; }
    int FontHeight() const override { return font_.height + 3; }
    int TextWidth(std::string_view text) const override {
        return static_cast<int>(text.size()) * (font_.height / 4 + 1) + 1;
    }
    void SetTextColour(Rgb colour) override { colour_ = colour; }
    void DrawText(int x, int y, std::string_view text) override {
        drawn.push_back(DrawnText{x, y, std::string(text), font_, colour_});
    }

    int dotsX = 300;
    int dotsY = 600;
    std::vector<DrawnText> drawn;

  private:
    FontRequest font_;
    Rgb colour_;
};

}  // namespace pawlodge::testing
