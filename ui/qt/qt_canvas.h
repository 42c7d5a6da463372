#pragma once
// The main screen's canvas: drawing into an image that the client widget then
// shows, so that CopyArea can copy what is already drawn.

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>

#include "ui/canvas.h"

namespace pawlodge {

class BitmapStore;

class QtCanvas : public Canvas {
  public:
    // `painter` must be active on `target`.
    QtCanvas(QPainter& painter, QImage& target, BitmapStore& bitmaps);

    void SetBrush(Rgb colour) override;
    void SetPen(Rgb colour, int width) override;
    void Rectangle(int left, int top, int right, int bottom) override;
    void Ellipse(int left, int top, int right, int bottom) override;
    void Line(int x1, int y1, int x2, int y2) override;
    void DrawBitmap(int bitmapId, int x, int y, int width, int height) override;
    void CopyArea(int sourceX, int sourceY, int width, int height, int x, int y) override;
    void SelectFont(const FontRequest& font) override;
    void SetTextColour(Rgb colour) override;
    void SetTextBackground(Rgb colour) override;
    void DrawText(int x, int y, std::string_view text) override;

  private:
    QPainter& painter_;
    QImage& target_;
    BitmapStore& bitmaps_;
    QPen pen_;
    QFont font_;
    QColor textColour_ = Qt::black;
    QColor textBackground_ = Qt::white;
};

}  // namespace pawlodge
