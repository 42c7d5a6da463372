/*
 * Paints the main screen and works out the points, indexes and texts behind it. MakeClockGeometry
 * computes the clock's points in advance; PaintMainScreen sets the canvas defaults, draws the
 * frame and the picture, and then hands over to the digital clock or the clock face. Pen, brush,
 * font and text colours stay in force from one step to the next, so the painters depend on their
 * order. The clock's marks are copied from the painted frame, which must therefore be drawn first.
 * Out-of-range numbers are brought back to usable ones before they index a table.
 */
#include "app/main_screen.h"

#include <cmath>
#include <numbers>

#include "store/format_text.h"

namespace pawlodge {

namespace {

// Indexed by the kColour constants, so the rows must stay in their order. FrameColourIndex yields
// 0 to 4, which leaves light green to the clock.
constexpr std::array<Rgb, kMainScreenColourCount> kColours = {{
    {255, 0, 0},      // red
    {255, 255, 0},    // yellow
    {255, 0, 255},    // magenta
    {0, 255, 0},      // green
    {0, 0, 255},      // blue
    {200, 255, 200},  // light green
}};

constexpr Rgb kBlack{0, 0, 0};
constexpr Rgb kLightGrey{192, 192, 192};

// The place in the list is the picture number, seven to a row: picture 8 is the second entry of
// the second row, {20, 105}.
constexpr std::array<PicturePosition, kPictureCount> kPicturePositions = {{
    {20, 95}, {20, 95},  {30, 65}, {20, 95}, {20, 85},  {20, 95},  {20, 90},
    {20, 95}, {20, 105}, {20, 60}, {20, 65}, {20, 125}, {20, 115}, {20, 50},
    {20, 75}, {20, 55},  {20, 50}, {20, 65}, {20, 50},  {30, 50},  {20, 65},
}};

constexpr const char* kDayNames[7] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                      "Thursday", "Friday", "Saturday"};
constexpr const char* kMonthNames[12] = {"January",   "February", "March",    "April",
                                         "May",       "June",     "July",     "August",
                                         "September", "October",  "November", "December"};

// The frame is laid out from the client window's creation size, 590 x 350,
// not from its current size.
constexpr int kReferenceWidth = 590;
constexpr int kReferenceHeight = 350;
constexpr int kFrameRight = kReferenceWidth - 9;           // 581
constexpr int kFrameInnerRight = kReferenceWidth - 24;     // 566
constexpr int kFrameBottom = kReferenceHeight - 130;       // 220
constexpr int kFrameOuterBottom = kReferenceHeight - 115;  // 235
constexpr int kFrameWidth = 15;

// Weight value the screen's fonts are asked for (heavier than bold; the
// window system clamps it to its heaviest weight).
constexpr int kHeavyWeight = 3000;

// A fresh device context writes with this font until another is selected.
const FontRequest kWindowFont{"System", 16, 0, 700, false, false};
const FontRequest kNameFont{"Lucida Calligraphy", 24, 7, kHeavyWeight, false, false};
const FontRequest kDigitalFont{"Digital SF", 24, 10, kHeavyWeight, false, false};

ScreenPoint RingPoint(double degrees, int radius) {
    // Reduced to 0..360 first, so that an hour mark and the minute dot under
    // it come out on the very same pixel.
    const double radians = std::fmod(degrees, 360.0) * std::numbers::pi / 180.0;
    // With y growing downwards the angles run clockwise: 0 degrees lies to the right of the centre
    // and 270 straight above it. Radius 45 at 270 degrees gives (280, 65).
    return {ClockGeometry::kCentreX + static_cast<int>(std::lround(radius * std::cos(radians))),
            ClockGeometry::kCentreY + static_cast<int>(std::lround(radius * std::sin(radians)))};
}

const char* DayName(int weekday) {
    // A weekday out of range gives an empty name instead of a read outside the table, so the date
    // text can still be formed.
    return weekday >= 0 && weekday < 7 ? kDayNames[weekday] : "";
}

const char* MonthName(int month) {
    return month >= 0 && month < 12 ? kMonthNames[month] : "";
}

// The minute the hands show (0 for a time out of range).
int ClockMinute(const std::tm& now) {
    return now.tm_min >= 0 && now.tm_min < 60 ? now.tm_min : 0;
}

int Length(const std::string& text) {
    // Counts bytes, which is the same as characters for text in a one-byte code page such as
    // Windows-1252.
    return static_cast<int>(text.size());
}

void Circle(Canvas& canvas, int radius) {
    canvas.Ellipse(ClockGeometry::kCentreX - radius, ClockGeometry::kCentreY - radius,
                   ClockGeometry::kCentreX + radius, ClockGeometry::kCentreY + radius);
}

void PaintFrame(Canvas& canvas) {
    // The top and bottom bars take the full width, and the side bars fill only the height between
    // them, 15 to 220, so the four meet at shared edges.
    canvas.Rectangle(0, 0, kFrameRight, kFrameWidth);
    canvas.Rectangle(0, kFrameWidth, kFrameWidth, kFrameBottom);
    canvas.Rectangle(kFrameInnerRight, kFrameWidth, kFrameRight, kFrameBottom);
    canvas.Rectangle(0, kFrameBottom, kFrameRight, kFrameOuterBottom);
}

void PaintPicture(Canvas& canvas, const MainScreenView& view) {
    const PicturePosition at = PictureTopLeft(view.picture);
    canvas.DrawBitmap(PictureBitmapId(view.picture), at.x, at.y, kPictureCopyWidth,
                      kPictureCopyHeight);
    // The marker shares the picture's top-left corner and so has to be drawn after it, or the
    // picture would cover it.
    if (view.indicatorOn && view.pictureHasNote) {
        canvas.DrawBitmap(kPictureNoteIndicatorBitmap, at.x, at.y, kPictureNoteIndicatorSize,
                          kPictureNoteIndicatorSize);
    }
}

void PaintClockFace(Canvas& canvas, const MainScreenView& view, const ClockGeometry& clock,
                    Rgb frameColour) {
    canvas.SetBrush(kColours[kColourLightGreen]);
    canvas.SetPen(kBlack, 3);
    Circle(canvas, ClockGeometry::kFaceRadius);
    // The face is already filled; from here the brush serves the centre dot. The three-pixel pen
    // stays selected and draws the hands as well.
    canvas.SetBrush(frameColour);

    const int hourIndex = HourHandPosition(view.now);

    const std::string date = MainScreenDateText(view.now);
    // The start moves left by one pixel per character: " Monday 5 May " has 14, so it begins at
    // 235 - 14 = 221. The font and the yellow background are those PaintMainScreen left selected.
    canvas.DrawText(235 - Length(date), 30, date);

    canvas.SelectFont(kNameFont);
    canvas.SetTextBackground(kLightGrey);
    canvas.DrawText(375 - Length(view.establishmentName), 110, view.establishmentName);

    // The marks and dots are copies of the frame's top-left corner, so they
    // take the month's colour.
    for (const ScreenPoint& mark : clock.hourMarks) {
        canvas.CopyArea(0, 0, 5, 5, mark.x, mark.y);
    }

    // ClockMinute keeps the index within 0..59. Entry 15 lies at 360 degrees, so at a quarter past
    // the hand ends at (317, 110), to the right of the centre.
    const ScreenPoint minuteTip = clock.minuteHand[static_cast<std::size_t>(ClockMinute(view.now))];
    canvas.Line(minuteTip.x, minuteTip.y, ClockGeometry::kCentreX, ClockGeometry::kCentreY);
    const ScreenPoint hourTip = clock.hourHand[static_cast<std::size_t>(hourIndex)];
    canvas.Line(hourTip.x, hourTip.y, ClockGeometry::kCentreX, ClockGeometry::kCentreY);

    // Drawn after the hands so that the dot covers their inner ends.
    Circle(canvas, ClockGeometry::kCentreDotRadius);
    for (const ScreenPoint& dot : clock.minuteDots) {
        canvas.CopyArea(0, 0, 1, 1, dot.x, dot.y);
    }
}

void PaintDigitalClock(Canvas& canvas, const MainScreenView& view) {
    canvas.SelectFont(kDigitalFont);
    canvas.SetTextBackground(kBlack);
    canvas.SetTextColour(kColours[kColourLightGreen]);
    canvas.DrawText(250, 80, DigitalClockText(view.now));

    const std::string date = MainScreenDateText(view.now);
    // The date keeps the digital font and the light green on black chosen for the time; only the
    // name below changes them.
    canvas.DrawText(220 - Length(date), 40, date);

    canvas.SelectFont(kNameFont);
    canvas.SetTextBackground(kLightGrey);
    canvas.SetTextColour(kBlack);
    canvas.DrawText(340 - Length(view.establishmentName), 130, view.establishmentName);
}

}  // namespace

Rgb MainScreenColour(int index) {
    return index >= 0 && index < kMainScreenColourCount ? kColours[static_cast<std::size_t>(index)]
                                                        : kColours[kColourRed];
}

int FrameColourIndex(int month) {
    // The remainder keeps the sign of the month, so -1 gives -1 and is moved up to 4 in the next
    // line. December, 11, gives 1, the yellow brush.
    const int index = month % 5;
    return index < 0 ? index + 5 : index;
}

int PictureBitmapId(int picture) {
    // PictureTopLeft falls back to picture 0 in the same way. The two must agree, or a bad number
    // would pair one picture's bitmap with another's position.
    if (picture < 0 || picture >= kPictureCount) {
        picture = 0;
    }
    return picture <= 12 ? 13 + picture : 28 + (picture - 13);
}

PicturePosition PictureTopLeft(int picture) {
    if (picture < 0 || picture >= kPictureCount) {
        picture = 0;
    }
    return kPicturePositions[static_cast<std::size_t>(picture)];
}

ClockGeometry MakeClockGeometry() {
    ClockGeometry clock;
    for (int h = 0; h < 12; ++h) {
        // Entry 0 is the three o'clock mark, not the twelve o'clock one. The order does not matter
        // here, because the painter draws all twelve alike.
        clock.hourMarks[static_cast<std::size_t>(h)] =
            RingPoint(30.0 * h, ClockGeometry::kMarkRadius);
    }
    for (int i = 0; i < 60; ++i) {
        // Starting at 270 puts entry 0 at the top. The angle reaches 360 at entry 15 and 624 at
        // entry 59, which RingPoint reduces to one turn.
        const double degrees = 270.0 + 6.0 * i;
        const auto at = static_cast<std::size_t>(i);
        clock.minuteDots[at] = RingPoint(degrees, ClockGeometry::kMarkRadius);
        clock.minuteHand[at] = RingPoint(degrees, ClockGeometry::kMinuteHandRadius);
        clock.hourHand[at] = RingPoint(degrees, ClockGeometry::kHourHandRadius);
    }
    return clock;
}

std::string MainScreenDateText(const std::tm& now) {
    return FormatText(" %s %d %s ", DayName(now.tm_wday), now.tm_mday, MonthName(now.tm_mon));
}

std::string DigitalClockText(const std::tm& now) {
    // Midnight shows as 0, noon as 12.
    const int hour = now.tm_hour;
    return FormatText(" %d:%02d %s ", hour > 12 ? hour - 12 : hour, now.tm_min,
                      hour < 12 ? "AM" : "PM");
}

int HourHandPosition(const std::tm& now) {
    const int hour = now.tm_hour >= 0 ? now.tm_hour % 12 : 0;
    // Whole-number division moves the hand one place every 12 minutes: 3:40 gives 40 / 12 = 3 plus
    // 5 * 3 = 15, place 18. The largest result is 4 + 55 = 59, so it always fits the hourHand
    // table.
    return ClockMinute(now) / 12 + 5 * hour;
}

void PaintMainScreen(Canvas& canvas, const MainScreenView& view, const ClockGeometry& clock) {
    const Rgb frameColour = MainScreenColour(view.frameColourIndex);

    // A fresh device context: black pen one pixel wide, black text, the window font.
    canvas.SetPen(kBlack, 1);
    canvas.SetTextColour(kBlack);
    canvas.SelectFont(kWindowFont);

    canvas.SetBrush(frameColour);
    PaintFrame(canvas);
    canvas.SetTextBackground(kColours[kColourYellow]);
    PaintPicture(canvas, view);

    if (view.digitalClock) {
        PaintDigitalClock(canvas, view);
    } else {
        PaintClockFace(canvas, view, clock, frameColour);
    }
}

void PaintMainScreen(Canvas& canvas, const MainScreenView& view) {
    // Computed on the first call and kept for later ones, so repaints through this overload do not
    // repeat the trigonometry.
    static const ClockGeometry clock = MakeClockGeometry();
    PaintMainScreen(canvas, view, clock);
}

}  // namespace pawlodge
