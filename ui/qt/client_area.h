#pragma once
// The main window's client area: the main screen, painted by the application.

#include <QImage>
#include <QWidget>
#include <functional>

namespace pawlodge {

class Application;
class BitmapStore;

// The client area's background, light grey.
inline constexpr QRgb kClientBackground = qRgb(192, 192, 192);

class ClientArea : public QWidget {
    Q_OBJECT
  public:
    ClientArea(Application& app, BitmapStore& bitmaps, QWidget* parent);

    // The screen as last painted, for screenshots and tests.
    const QImage& Screen() const { return screen_; }

  signals:
    void painted();

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    Application& app_;
    BitmapStore& bitmaps_;
    QImage screen_;
};

}  // namespace pawlodge
