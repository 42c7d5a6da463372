#pragma once
// A print device over a QPainter: a printer, a PDF writer or an image.

#include <QFont>
#include <QFontMetrics>

#include "ui/print_device.h"

class QPainter;

namespace pawlodge {

class QtPrintDevice : public PrintDevice {
  public:
    // The painter must be active on its device for the device's whole use.
    explicit QtPrintDevice(QPainter& painter);

    int DotsPerInchX() const override;
    int DotsPerInchY() const override;
    void SelectFont(const FontRequest& font) override;
    int FontHeight() const override;
    int TextWidth(std::string_view text) const override;
    void SetTextColour(Rgb colour) override;
    void DrawText(int x, int y, std::string_view text) override;

  private:
    QPainter& painter_;
    QFont font_;
    QFontMetrics metrics_;
};

}  // namespace pawlodge
