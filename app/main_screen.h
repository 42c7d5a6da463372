#pragma once
// The decorative main screen of the client window: the coloured frame, the
// picture of the moment with its note marker, the date, the cattery's name and
// either a clock face or a digital clock. Painting is plain calls on a Canvas;
// everything it needs arrives as a MainScreenView, so the same code paints the
// real window and a recording canvas in the tests.

#include <array>
#include <ctime>
#include <string>

#include "ui/canvas.h"

namespace pawlodge {

inline constexpr int kPictureCount = 21;
inline constexpr int kPictureNoteIndicatorBitmap = 49;
inline constexpr int kPictureNoteIndicatorSize = 40;

// The six brushes of the client window, by colour index.
inline constexpr int kColourRed = 0;
inline constexpr int kColourYellow = 1;
inline constexpr int kColourMagenta = 2;
inline constexpr int kColourGreen = 3;
inline constexpr int kColourBlue = 4;
inline constexpr int kColourLightGreen = 5;
inline constexpr int kMainScreenColourCount = 6;

// The colour of a brush index (indexes outside 0..5 give red).
Rgb MainScreenColour(int index);

// The frame colour for a month (tm_mon, 0 = January): month mod 5.
int FrameColourIndex(int month);

// Bitmap resource of picture p (0..12 -> 13..25, 13..20 -> 28..35).
int PictureBitmapId(int picture);

struct PicturePosition {
    int x = 0;
    int y = 0;
};
// Where the top-left corner of picture p goes (p outside 0..20 uses picture 0's place).
PicturePosition PictureTopLeft(int picture);

// The area copied for every picture: picture 7's width plus 50 and height plus 30.
// The artwork of picture 7 is 170 x 120 pixels.
inline constexpr int kPicture7Width = 170;
inline constexpr int kPicture7Height = 120;
inline constexpr int kPictureCopyWidth = kPicture7Width + 50;
inline constexpr int kPictureCopyHeight = kPicture7Height + 30;

struct ScreenPoint {
    int x = 0;
    int y = 0;
    bool operator==(const ScreenPoint&) const = default;
};

// The clock's points, worked out once when the client window is set up so that
// painting needs no trigonometry. Ring position i (0..59) lies at 270 + 6 i
// degrees, screen coordinates with y downwards: position 0 is straight up.
struct ClockGeometry {
    static constexpr int kCentreX = 280;
    static constexpr int kCentreY = 110;
    static constexpr int kFaceRadius = 55;
    static constexpr int kMarkRadius = 45;  // hour marks and minute dots
    static constexpr int kMinuteHandRadius = 37;
    static constexpr int kHourHandRadius = 30;
    static constexpr int kCentreDotRadius = 5;

    std::array<ScreenPoint, 12> hourMarks;   // at 0, 30, ..., 330 degrees
    std::array<ScreenPoint, 60> minuteDots;  // radius 45
    std::array<ScreenPoint, 60> minuteHand;  // radius 37
    std::array<ScreenPoint, 60> hourHand;    // radius 30
};

ClockGeometry MakeClockGeometry();

// Everything one repaint shows.
struct MainScreenView {
    std::tm now{};                  // current local time
    bool digitalClock = false;      // "ClkTyp" digital, else the clock face
    bool indicatorOn = true;        // "Show Pic-Note indicator"
    int picture = 0;                // 0..20, chosen at start-up
    bool pictureHasNote = false;    // see PictureHasNote
    std::string establishmentName;  // field 0 of the establishment record (Windows-1252)
    int frameColourIndex = 0;       // FrameColourIndex of the month at set-up
};

// The texts of the screen, for the painter and for tests.
std::string MainScreenDateText(const std::tm& now);  // " Monday 5 May "
std::string DigitalClockText(const std::tm& now);    // " 1:05 PM "
int HourHandPosition(const std::tm& now);            // tm_min / 12 + 5 (hour mod 12)

// Paints the whole client area in the window system's order.
void PaintMainScreen(Canvas& canvas, const MainScreenView& view, const ClockGeometry& clock);
// The same with a geometry made once for the running program.
void PaintMainScreen(Canvas& canvas, const MainScreenView& view);

}  // namespace pawlodge
