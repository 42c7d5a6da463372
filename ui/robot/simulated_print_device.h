#pragma once
// The robot's printer device: the resolution the run asks for and fixed,
// simple metrics, so that the page renderer runs exactly as it would on paper.

#include "ui/print_device.h"

namespace pawlodge::robot {

class SimulatedPrintDevice : public PrintDevice {
  public:
    explicit SimulatedPrintDevice(int dpi) : dpi_(dpi) {}

    int DotsPerInchX() const override { return dpi_; }
    int DotsPerInchY() const override { return dpi_; }
    void SelectFont(const FontRequest& font) override { font_ = font; }
    // The cell height asked for (a sixth of an inch when none was).
    int FontHeight() const override;
    // Every character is as wide as the font's average width, or half its height.
    int TextWidth(std::string_view text) const override;
    void SetTextColour(Rgb) override {}
    void DrawText(int, int, std::string_view) override { ++texts_; }

    int TextsDrawn() const { return texts_; }

  private:
    int dpi_;
    FontRequest font_;
    int texts_ = 0;
};

}  // namespace pawlodge::robot
