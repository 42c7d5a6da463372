// The main screen's canvas: shapes cover what the window system's do, blocks
// copy what is already drawn, bitmaps are clipped to themselves, and text sits
// on its background box.
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include "ui/qt/bitmap_store.h"
#include "ui/qt/qt_canvas.h"

namespace pawlodge {
namespace {

// The picture is filled with this colour before drawing, so a pixel that is still grey was not
// touched.
constexpr QRgb kGrey = qRgb(192, 192, 192);

class CanvasTest : public ::testing::Test {
  protected:
    // The order of these members matters: bitmaps is built from art.path(), and members are built
    // in the order they are declared.
    QTemporaryDir art;
    BitmapStore bitmaps{art.path()};
    QImage screen{200, 120, QImage::Format_RGB32};

    // Gives the draw function a canvas on a fresh grey picture. The painter is gone when this
    // returns, so the drawing is finished before a test reads pixels.
    template <typename Draw>
    void Paint(Draw draw) {
        screen.fill(kGrey);
        QPainter painter(&screen);
        QtCanvas canvas(painter, screen, bitmaps);
        draw(canvas);
    }
};

TEST_F(CanvasTest, RectangleCoversLeftToRightMinusOne) {
    Paint([](Canvas& c) {
        c.SetPen({0, 0, 0}, 1);
        c.SetBrush({255, 0, 0});
        // The right and bottom edges are left out: this covers x 10 to 19 and y 10 to 14.
        c.Rectangle(10, 10, 20, 15);
    });
    EXPECT_EQ(screen.pixel(10, 10), qRgb(0, 0, 0));    // outline
    EXPECT_EQ(screen.pixel(19, 14), qRgb(0, 0, 0));    // last pixel inside
    EXPECT_EQ(screen.pixel(15, 12), qRgb(255, 0, 0));  // filled with the brush
    EXPECT_EQ(screen.pixel(20, 12), kGrey);
    EXPECT_EQ(screen.pixel(15, 15), kGrey);
}

TEST_F(CanvasTest, CopyAreaCopiesWhatIsAlreadyDrawn) {
    Paint([](Canvas& c) {
        c.SetPen({0, 0, 255}, 1);
        c.SetBrush({0, 0, 255});
        c.Rectangle(0, 0, 5, 5);
        // The arguments are the source corner, the size and then the target corner, so the 5 x 5
        // block lands on x 100 to 104 and y 50 to 54.
        c.CopyArea(0, 0, 5, 5, 100, 50);
        c.CopyArea(0, 0, 1, 1, 150, 60);
    });
    EXPECT_EQ(screen.pixel(102, 52), qRgb(0, 0, 255));
    EXPECT_EQ(screen.pixel(104, 54), qRgb(0, 0, 255));
    EXPECT_EQ(screen.pixel(105, 55), kGrey);
    EXPECT_EQ(screen.pixel(150, 60), qRgb(0, 0, 255));
    EXPECT_EQ(screen.pixel(151, 60), kGrey);
}

TEST_F(CanvasTest, BitmapIsCopiedOnlyWhereItHasPixels) {
    QImage picture(30, 20, QImage::Format_RGB32);
    picture.fill(qRgb(0, 200, 0));
    // The store looks for bitmap 13 under this file name in its folder, so the file must be there
    // before the drawing asks for it.
    ASSERT_TRUE(picture.save(art.filePath(QStringLiteral("bitmap-13.png"))));
    // The block is 80 x 50 but the picture only 30 x 20. It is not stretched, so its last pixel is
    // at 39, 29.
    Paint([](Canvas& c) { c.DrawBitmap(13, 10, 10, 80, 50); });
    EXPECT_EQ(screen.pixel(10, 10), qRgb(0, 200, 0));
    EXPECT_EQ(screen.pixel(39, 29), qRgb(0, 200, 0));
    EXPECT_EQ(screen.pixel(45, 35), kGrey);  // beyond the picture: left as it was
}

TEST_F(CanvasTest, MissingBitmapDrawsAPlaceholderOfTheBlock) {
    // There is no file for 99. The placeholder fills the block, x 10 to 49, and must not reach x
    // 55.
    Paint([](Canvas& c) { c.DrawBitmap(99, 10, 10, 40, 30); });
    EXPECT_NE(screen.pixel(30, 25), kGrey);
    EXPECT_EQ(screen.pixel(55, 25), kGrey);
}

TEST_F(CanvasTest, TextSitsOnItsBackgroundInItsColour) {
    Paint([](Canvas& c) {
        c.SelectFont({"Arial", 24, 0, 700});
        c.SetTextBackground({255, 255, 0});
        c.SetTextColour({0, 0, 255});
        c.DrawText(20, 40, "HH");
    });
    EXPECT_EQ(screen.pixel(20, 40), qRgb(255, 255, 0));  // the box starts at the cell's top
    EXPECT_EQ(screen.pixel(20, 39), kGrey);
    // The edges of letters may be blended with the background, so one pixel in the pure text
    // colour is enough. The search covers the 24 rows of the cell, from y 40 to 63.
    bool blue = false;
    for (int y = 40; y < 64 && !blue; ++y) {
        for (int x = 20; x < 60 && !blue; ++x) {
            blue = screen.pixel(x, y) == qRgb(0, 0, 255);
        }
    }
    EXPECT_TRUE(blue);
}

}  // namespace
}  // namespace pawlodge
