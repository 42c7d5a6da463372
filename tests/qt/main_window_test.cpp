// The main window around an application: the menu and tool bar reach the
// command table, states show when a menu opens, the close box, the tool-bar
// Exit and the timer go to the application, and the end of the application
// ends the program.
#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QSignalSpy>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <map>
#include <set>
#include <vector>

#include "qt_test_support.h"
#include "resources/menu.h"
#include "ui/application.h"
#include "ui/qt/client_area.h"
#include "ui/qt/main_window.h"
#include "ui/qt/qt_desk.h"

namespace pawlodge {
namespace {

// Puts a MainWindow in front of a fake application and checks that each side reaches the other.
// The tests find an action by its object name ("cmd" or "tool" plus the number), trigger it, and
// then read the counters and the command list that the fake keeps in public fields. In the other
// direction they edit the fake's sets or flags and look at the actions or the window after the
// next menu opening, command or close. Painting and the timer need the event loop, so those tests
// show the window and process events before they compare counts.
class FakeApplication : public Application {
  public:
    // 942 and 11852 are absent, so both start disabled; tests insert them later to see the window
    // follow.
    std::set<int> enabled{11859, 11861, 11853};
    std::set<int> checked{11861};
    std::vector<int> commands;
    int exits = 0;
    int closes = 0;
    int ticks = 0;
    int paints = 0;
    bool endOnClose = false;
    bool ended = false;
    std::string title = "PawLodge.exe - (Using Data in: C:\\CATS\\)";

    bool Start(const std::vector<std::string>&) override { return true; }
    bool Ended() const override { return ended; }
    std::string Title() const override { return title; }
    void Command(int id) override {
        commands.push_back(id);
        // Command 11861 is a toggle: erase returns 0 only when the number was absent, and then it
        // is put in. Starting from {11861}, the first command empties the set and the second fills
        // it again.
        if (id == 11861 && checked.erase(id) == 0) {
            checked.insert(id);
        }
    }
    // The answer is read from the sets at each call, so a test that edits them changes what the
    // window sees at its next question.
    CommandState State(int id) const override {
        return {enabled.contains(id), checked.contains(id)};
    }
    void ExitButton() override {
        ++exits;
        ended = true;
    }
    void CloseBox() override {
        ++closes;
        // CloseBox ends the application only if the test has set endOnClose, while ExitButton ends
        // it unconditionally.
        ended = endOnClose;
    }
    void Timer() override { ++ticks; }
    void Paint(Canvas& canvas) override {
        ++paints;
        canvas.SetBrush({255, 0, 0});
        // This red bar covers the point (5, 5), which the Screenshot test reads back; keep the two
        // in step.
        canvas.Rectangle(0, 0, 581, 15);
        canvas.SetBrush({200, 255, 200});
        canvas.SetPen({0, 0, 0}, 3);
        canvas.Ellipse(225, 55, 335, 165);
        canvas.DrawBitmap(20, 20, 95, 220, 150);
        canvas.SelectFont({"Lucida Calligraphy", 24, 7, 3000});
        canvas.SetTextBackground({192, 192, 192});
        canvas.DrawText(360, 110, "The Cattery");
    }
};

QAction* CommandAction(MainWindow& window, int id) {
    return window.findChild<QAction*>(QStringLiteral("cmd%1").arg(id));
}

// An action may sit in several widgets, so the first one that is a menu is taken; the result is
// null when there is none.
QMenu* MenuOf(QAction* action) {
    for (QObject* o : action->associatedObjects()) {
        if (auto* menu = qobject_cast<QMenu*>(o)) {
            return menu;
        }
    }
    return nullptr;
}

TEST(MainWindow, FrameTitleSizeAndMenuBar) {
    FakeApplication app;
    QtDesk desk;
    MainWindow window(app, desk);
    EXPECT_EQ(window.windowTitle(), QStringLiteral("PawLodge.exe - (Using Data in: C:\\CATS\\)"));
    EXPECT_EQ(window.size(), QSize(590, 355));
    EXPECT_EQ(window.pos(), QPoint(50, 20));
    QStringList titles;
    for (QAction* a : window.menuBar()->actions()) {
        titles << a->text();
    }
    // The texts are compared with their ampersands and in order, including the second entry, whose
    // text is empty.
    EXPECT_EQ(titles, (QStringList{"&Setup", "", "&Tasks", "&Good-Housekeeping",
                                   "Special &Operations", "&Print Jobs", "&Help"}));
    // Every command of the menu data has its item, nested menus included.
    for (int id : MenuCommands()) {
        EXPECT_NE(CommandAction(window, id), nullptr) << id;
    }
    EXPECT_EQ(CommandAction(window, 11870)->text(), QStringLiteral("Colour &Printing"));
    // The interval is in milliseconds, so this is one minute.
    EXPECT_EQ(window.Timer().interval(), 60000);
    EXPECT_TRUE(window.Timer().isActive());
}

TEST(MainWindow, MenuShowsTheApplicationsStatesWhenItOpens) {
    FakeApplication app;
    QtDesk desk;
    MainWindow window(app, desk);
    QAction* clock = CommandAction(window, 11861);
    QAction* rates = CommandAction(window, 942);
    QMenu* setup = MenuOf(clock);
    ASSERT_NE(setup, nullptr);
    // Emitting the signal by hand does what opening the menu would, without a popup that someone
    // has to close.
    emit setup->aboutToShow();
    EXPECT_TRUE(clock->isEnabled());
    EXPECT_TRUE(clock->isChecked());
    EXPECT_FALSE(rates->isEnabled());
    app.checked.clear();
    app.enabled.insert(942);
    // The sets changed after the first opening, so the second one has to bring both new states
    // into the menu.
    emit setup->aboutToShow();
    EXPECT_FALSE(clock->isChecked());
    EXPECT_TRUE(rates->isEnabled());
}

TEST(MainWindow, MenuAndToolBarCommandsReachTheApplication) {
    FakeApplication app;
    QtDesk desk;
    MainWindow window(app, desk);
    window.show();
    CommandAction(window, 11853)->trigger();  // New Client from the menu
    window.findChild<QAction*>("tool11859")->trigger();
    window.RunCommand(942);  // disabled: nothing happens
    // The order is that of the triggers, and 942 is missing because the fake does not list it as
    // enabled.
    EXPECT_EQ(app.commands, (std::vector<int>{11853, 11859}));

    // The tool bar follows the application after every command.
    QAction* delet = window.findChild<QAction*>("tool11852");
    EXPECT_FALSE(delet->isEnabled());
    app.enabled.insert(11852);
    window.RunCommand(11853);
    EXPECT_TRUE(delet->isEnabled());
    EXPECT_EQ(delet->toolTip(), QStringLiteral("Delete Client"));
}

TEST(MainWindow, ToolBarFollowsTheDataOrderAndGaps) {
    FakeApplication app;
    QtDesk desk;
    MainWindow window(app, desk);
    std::vector<int> commands;
    std::vector<int> gaps;
    for (QAction* a : window.Tools()->actions()) {
        // Buttons have widgets too, so the missing data is what marks an action as a gap; a button
        // carries its command number there.
        if (QWidget* w = window.Tools()->widgetForAction(a); w != nullptr && !a->data().isValid()) {
            gaps.push_back(w->width() > 0 ? w->minimumWidth() : 0);
        } else {
            commands.push_back(a->data().toInt());
        }
    }
    std::vector<int> wantCommands;
    std::vector<int> wantGaps;
    // The expected lists come from the same data the bar is described by, so a change to that data
    // needs no change here.
    for (const ToolBarItem& item : MainToolBar()) {
        (item.IsGap() ? wantGaps : wantCommands).push_back(item.IsGap() ? item.gap : item.command);
    }
    EXPECT_EQ(commands, wantCommands);
    EXPECT_EQ(gaps, wantGaps);
}

TEST(MainWindow, TimerTicksRepaintAndExitEnds) {
    FakeApplication app;
    QtDesk desk;
    MainWindow window(app, desk);
    window.show();
    QCoreApplication::processEvents();
    // Taken after the first events have run, so that the painting caused by showing the window
    // does not count as a timer repaint.
    const int paints = app.paints;
    // A minute is too long for a test. At 5 milliseconds a wait of 60 leaves room for about twelve
    // ticks, and one is enough to pass on a slow machine.
    window.Timer().setInterval(5);
    window.Timer().start();
    QTest::qWait(60);
    EXPECT_GE(app.ticks, 1);
    EXPECT_GT(app.paints, paints);

    window.findChild<QAction*>("tool21861")->trigger();
    EXPECT_EQ(app.exits, 1);
    EXPECT_FALSE(window.isVisible());
    EXPECT_FALSE(window.Timer().isActive());
}

TEST(MainWindow, CloseBoxAsksTheApplication) {
    FakeApplication app;
    QtDesk desk;
    MainWindow window(app, desk);
    window.show();
    // endOnClose is still false, so CloseBox leaves the application running and close() must
    // report a refusal.
    EXPECT_FALSE(window.close());  // the application did not end: the window stays
    EXPECT_EQ(app.closes, 1);
    EXPECT_TRUE(window.isVisible());
    app.endOnClose = true;
    EXPECT_TRUE(window.close());
    EXPECT_EQ(app.closes, 2);
}

TEST(MainWindow, DeskRepaintRedrawsTheClientArea) {
    FakeApplication app;
    QtDesk desk;
    MainWindow window(app, desk);
    window.show();
    QCoreApplication::processEvents();
    const int paints = app.paints;
    desk.Repaint();
    // Lets a queued repaint run before the count is read.
    QCoreApplication::processEvents();
    EXPECT_GT(app.paints, paints);
}

TEST(MainWindow, Screenshot) {
    FakeApplication app;
    QtDesk desk;
    MainWindow window(app, desk);
    window.show();
    QCoreApplication::processEvents();
    // The painting went to the client area, on its light grey.
    const QImage& screen = window.Client()->Screen();
    // The pixel reads below need a real image, so an empty one stops the test here.
    ASSERT_FALSE(screen.isNull());
    EXPECT_EQ(screen.pixel(5, 5), qRgb(255, 0, 0));
    EXPECT_EQ(screen.pixel(screen.width() - 2, screen.height() - 2), kClientBackground);
    const QString file = testing::ScreenshotFolder() + QStringLiteral("/main-window.png");
    EXPECT_TRUE(window.grab().save(file));
}

}  // namespace
}  // namespace pawlodge
