#include "app/main_screen.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "main_screen_recording_canvas.h"

namespace pawlodge {
namespace {

using testing::RecordingCanvas;

std::tm At(int hour, int minute, int weekday = 1, int day = 5, int month = 4) {
    std::tm t{};
    t.tm_year = 2026 - 1900;
    t.tm_mon = month;
    t.tm_mday = day;
    t.tm_wday = weekday;
    t.tm_hour = hour;
    t.tm_min = minute;
    return t;
}

MainScreenView FaceView() {
    MainScreenView view;
    view.now = At(15, 30);  // Monday 5 May, 3:30 PM
    view.digitalClock = false;
    view.indicatorOn = true;
    view.picture = 9;
    view.pictureHasNote = true;
    view.establishmentName = "Whiskers Lodge";  // 14 characters
    view.frameColourIndex = FrameColourIndex(view.now.tm_mon);
    return view;
}

std::vector<std::string> Slice(const std::vector<std::string>& calls, std::size_t from,
                               std::size_t count) {
    return {calls.begin() + static_cast<std::ptrdiff_t>(from),
            calls.begin() + static_cast<std::ptrdiff_t>(from + count)};
}

TEST(MainScreenPaint, ClockFaceIsDrawnInOrderWithFrameDatePictureNameHandsAndDots) {
    RecordingCanvas canvas;
    const ClockGeometry clock = MakeClockGeometry();
    PaintMainScreen(canvas, FaceView(), clock);

    const std::vector<std::string> head = {
        "pen 0,0,0 1",
        "text colour 0,0,0",
        "font \"System\" 16 0 700",
        "brush 0,0,255",  // May: blue
        "rectangle 0 0 581 15",
        "rectangle 0 15 15 220",
        "rectangle 566 15 581 220",
        "rectangle 0 220 581 235",
        "text background 255,255,0",
        "bitmap 22 20 60 220 150",  // picture 9 at its place, picture 7's size + 50 / + 30
        "bitmap 49 20 60 40 40",    // the note marker over it
        "brush 200,255,200",
        "pen 0,0,0 3",
        "ellipse 225 55 335 165",
        "brush 0,0,255",
        "text 221 30 \" Monday 5 May \"",  // 235 - 14 characters
        "font \"Lucida Calligraphy\" 24 7 3000",
        "text background 192,192,192",
        "text 361 110 \"Whiskers Lodge\"",  // 375 - 14 characters
    };
    ASSERT_GE(canvas.calls.size(), head.size() + 12 + 3 + 60);
    EXPECT_EQ(Slice(canvas.calls, 0, head.size()), head);

    std::size_t at = head.size();
    for (const ScreenPoint& mark : clock.hourMarks) {
        EXPECT_EQ(canvas.calls[at++],
                  "copy 0 0 5 5 to " + std::to_string(mark.x) + " " + std::to_string(mark.y));
    }
    // 3:30: the minute hand at position 30 (straight down), the hour hand at 17.
    EXPECT_EQ(canvas.calls[at++], "line 280 147 280 110");
    EXPECT_EQ(canvas.calls[at++], "line 309 116 280 110");
    EXPECT_EQ(canvas.calls[at++], "ellipse 275 105 285 115");
    for (const ScreenPoint& dot : clock.minuteDots) {
        EXPECT_EQ(canvas.calls[at++],
                  "copy 0 0 1 1 to " + std::to_string(dot.x) + " " + std::to_string(dot.y));
    }
    EXPECT_EQ(at, canvas.calls.size());
}

TEST(MainScreenPaint, DigitalClockShowsTimeDateAndNameInItsOwnStyle) {
    MainScreenView view = FaceView();
    view.digitalClock = true;
    view.indicatorOn = false;
    RecordingCanvas canvas;
    PaintMainScreen(canvas, view);

    const std::vector<std::string> tail = {
        "font \"Digital SF\" 24 10 3000",
        "text background 0,0,0",
        "text colour 200,255,200",
        "text 250 80 \" 3:30 PM \"",
        "text 206 40 \" Monday 5 May \"",  // 220 - 14 characters
        "font \"Lucida Calligraphy\" 24 7 3000",
        "text background 192,192,192",
        "text colour 0,0,0",
        "text 326 130 \"Whiskers Lodge\"",  // 340 - 14 characters
    };
    ASSERT_GE(canvas.calls.size(), tail.size());
    EXPECT_EQ(Slice(canvas.calls, canvas.calls.size() - tail.size(), tail.size()), tail);
    EXPECT_TRUE(canvas.Starting("line").empty());
    EXPECT_TRUE(canvas.Starting("copy").empty());
    EXPECT_TRUE(canvas.Starting("ellipse").empty());
    EXPECT_TRUE(canvas.Starting("bitmap 49").empty());  // indicator switched off
}

TEST(MainScreenPaint, DigitalClockTexts) {
    struct Case {
        int hour;
        int minute;
        const char* text;
    };
    const Case cases[] = {
        {12, 5, " 12:05 PM "},  {0, 5, " 0:05 AM "},   {13, 5, " 1:05 PM "},
        {11, 59, " 11:59 AM "}, {23, 0, " 11:00 PM "}, {9, 0, " 9:00 AM "},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DigitalClockText(At(c.hour, c.minute)), c.text) << c.hour << ":" << c.minute;
    }
}

TEST(MainScreenPaint, HourHandMovesOnEveryTwelveMinutes) {
    EXPECT_EQ(HourHandPosition(At(3, 30)), 17);
    EXPECT_EQ(HourHandPosition(At(15, 30)), 17);
    EXPECT_EQ(HourHandPosition(At(0, 0)), 0);
    EXPECT_EQ(HourHandPosition(At(12, 11)), 0);
    EXPECT_EQ(HourHandPosition(At(23, 59)), 59);
}

TEST(MainScreenPaint, NoteMarkerOnlyWhenSwitchedOnAndThePictureHasANote) {
    struct Case {
        bool indicatorOn;
        bool hasNote;
        bool marker;
    };
    for (const Case c : {Case{true, true, true}, Case{true, false, false}, Case{false, true, false},
                         Case{false, false, false}}) {
        MainScreenView view = FaceView();
        view.picture = 3;
        view.indicatorOn = c.indicatorOn;
        view.pictureHasNote = c.hasNote;
        RecordingCanvas canvas;
        PaintMainScreen(canvas, view);
        const auto bitmaps = canvas.Starting("bitmap");
        ASSERT_FALSE(bitmaps.empty());
        EXPECT_EQ(bitmaps[0], "bitmap 16 20 95 220 150");
        EXPECT_EQ(bitmaps.size(), c.marker ? 2u : 1u);
        if (c.marker) {
            EXPECT_EQ(bitmaps[1], "bitmap 49 20 95 40 40");
        }
    }
}

TEST(MainScreenFrame, ColourFollowsTheMonth) {
    EXPECT_EQ(MainScreenColour(FrameColourIndex(4)), (Rgb{0, 0, 255}));  // May blue
    EXPECT_EQ(MainScreenColour(FrameColourIndex(5)), (Rgb{255, 0, 0}));  // June red
    EXPECT_EQ(FrameColourIndex(0), 0);
    EXPECT_EQ(FrameColourIndex(11), 1);  // December yellow

    MainScreenView view = FaceView();
    view.frameColourIndex = FrameColourIndex(5);
    RecordingCanvas canvas;
    PaintMainScreen(canvas, view);
    const auto brushes = canvas.Starting("brush");
    ASSERT_EQ(brushes.size(), 3u);
    EXPECT_EQ(brushes[0], "brush 255,0,0");
    EXPECT_EQ(brushes[2], "brush 255,0,0");  // back to the frame brush after the face
}

TEST(MainScreenPictures, BitmapsAndPlaces) {
    EXPECT_EQ(PictureBitmapId(0), 13);
    EXPECT_EQ(PictureBitmapId(12), 25);
    EXPECT_EQ(PictureBitmapId(13), 28);
    EXPECT_EQ(PictureBitmapId(20), 35);
    EXPECT_EQ(PictureTopLeft(2).x, 30);
    EXPECT_EQ(PictureTopLeft(2).y, 65);
    EXPECT_EQ(PictureTopLeft(11).y, 125);
    EXPECT_EQ(PictureTopLeft(19).x, 30);
    // A picture number that does not exist paints picture 0 rather than reading past the table.
    EXPECT_EQ(PictureBitmapId(21), 13);
    EXPECT_EQ(PictureTopLeft(-1).y, 95);
}

TEST(MainScreenClock, RingPositionsStartAtTheTopAndRunClockwise) {
    const ClockGeometry clock = MakeClockGeometry();
    EXPECT_EQ(clock.minuteDots[0], (ScreenPoint{280, 65}));
    EXPECT_EQ(clock.minuteDots[15], (ScreenPoint{325, 110}));
    EXPECT_EQ(clock.minuteDots[30], (ScreenPoint{280, 155}));
    EXPECT_EQ(clock.minuteDots[45], (ScreenPoint{235, 110}));
    EXPECT_EQ(clock.minuteHand[0], (ScreenPoint{280, 73}));
    EXPECT_EQ(clock.hourHand[15], (ScreenPoint{310, 110}));
    // Mark h sits at 30 h degrees, which is ring position 5 h + 15.
    for (int h = 0; h < 12; ++h) {
        EXPECT_EQ(clock.hourMarks[static_cast<std::size_t>(h)],
                  clock.minuteDots[static_cast<std::size_t>((5 * h + 15) % 60)])
            << h;
    }
}

TEST(MainScreenTexts, DateNamesTheDayAndMonthInFull) {
    EXPECT_EQ(MainScreenDateText(At(10, 0, 3, 24, 8)), " Wednesday 24 September ");
    EXPECT_EQ(MainScreenDateText(At(10, 0, 0, 1, 0)), " Sunday 1 January ");
}

}  // namespace
}  // namespace pawlodge
