/*
 * Builds the frame with its menus, tool bar and client area, and passes commands, timer ticks and
 * close requests on to the Application. After each of these SyncWithApplication reads back the
 * title, the tool-bar states and whether the application has ended, and in that case sets
 * quitting_ and leaves the event loop. Menu states are read separately, when a menu opens. The
 * window's final size is settled only after it is shown, once the decorations are known.
 */
#include "ui/qt/main_window.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QIcon>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>
#include <QWindow>

#include "ui/application.h"
#include "ui/qt/bitmap_store.h"
#include "ui/qt/client_area.h"
#include "ui/qt/qt_desk.h"
#include "ui/qt/qt_text.h"

namespace pawlodge {

namespace {

// Width and height are those of the whole window, decorations included; FitDecorations takes the
// frame's share off.
constexpr int kLeft = 50;
constexpr int kTop = 20;
constexpr int kWidth = 590;
constexpr int kHeight = 355;
constexpr int kToolIconPixels = 24;
// How often, 50 ms apart, the decorations are looked for after the first
// show: the window manager tells them a moment after it frames the window.
constexpr int kDecorationTries = 20;

QString CommandName(int id) {
    return QStringLiteral("cmd%1").arg(id);
}

// A menu item or tool-bar button as the application has its command now.
void ShowCommandState(QAction* action, const CommandState& state) {
    action->setEnabled(state.enabled);
    // Checkable only while checked, so that an unchecked command shows no empty check box. A click
    // may toggle a checkable action by itself; the next refresh puts the application's state back.
    action->setCheckable(state.checked);
    action->setChecked(state.checked);
}

}  // namespace

MainWindow::MainWindow(Application& app, QtDesk& desk, QWidget* parent)
    : QMainWindow(parent),
      app_(app),
      desk_(desk),
      bitmaps_(std::make_unique<BitmapStore>(BitmapStore::DefaultFolder())) {
    setObjectName(QStringLiteral("mainFrame"));
    setWindowTitle(ToQt(app_.Title()));
    setWindowIcon(QIcon(bitmaps_->Folder() + QStringLiteral("/pawlodge.svg")));
    QPalette frame = palette();
    frame.setColor(QPalette::Window, Qt::white);
    setPalette(frame);
    setAutoFillBackground(true);

    for (const MenuItem& popup : MainMenu()) {
        QMenu* menu = menuBar()->addMenu(ToQt(popup.text));
        BuildMenu(menu, popup.items);
    }
    BuildToolBar();

    client_ = new ClientArea(app_, *bitmaps_, this);
    setCentralWidget(client_);
    move(kLeft, kTop);
    resize(kWidth, kHeight);

    // The callback uses client_, so the desk is told of the window only once the client area
    // exists.
    desk_.SetMainWindow(this, [this] { client_->update(); });
    // The quit goes through a zero-length timer so that the paint event that emitted the signal
    // can return first.
    if (qEnvironmentVariable("PAWLODGE_QUIT_AFTER_FIRST_PAINT") == QLatin1String("1")) {
        // Start-up timing: the program ends as soon as the screen is first drawn.
        connect(
            client_, &ClientArea::painted, this,
            [] { QTimer::singleShot(0, qApp, &QCoreApplication::quit); }, Qt::SingleShotConnection);
    }
    timer_.setInterval(kMainTimerMilliseconds);
    connect(&timer_, &QTimer::timeout, this, &MainWindow::Tick);
    timer_.start();
    RefreshToolBar();
}

MainWindow::~MainWindow() {
    // The desk's callback captures this window, so it is withdrawn before the window goes.
    desk_.SetMainWindow(nullptr, {});
}

// Calls itself for submenus, so each level has its own aboutToShow connection and refreshes just
// its own items.
void MainWindow::BuildMenu(QMenu* menu, const std::vector<MenuItem>& items) {
    // The states are the application's: asked each time the menu opens.
    connect(menu, &QMenu::aboutToShow, this, [this, menu] { RefreshMenu(menu); });
    for (const MenuItem& item : items) {
        switch (item.kind) {
            case MenuItem::Kind::Separator:
                menu->addSeparator();
                break;
            case MenuItem::Kind::Submenu:
                BuildMenu(menu->addMenu(ToQt(item.text)), item.items);
                break;
            case MenuItem::Kind::Command: {
                QAction* action = menu->addAction(ToQt(item.text));
                action->setObjectName(CommandName(item.command));
                // RefreshMenu finds the command again through this number.
                action->setData(item.command);
                const int id = item.command;
                connect(action, &QAction::triggered, this, [this, id] { RunCommand(id); });
                break;
            }
        }
    }
}

void MainWindow::BuildToolBar() {
    toolBar_ = addToolBar(QStringLiteral("Tools"));
    toolBar_->setObjectName(QStringLiteral("toolBar"));
    toolBar_->setMovable(false);
    toolBar_->setFloatable(false);
    toolBar_->setIconSize(QSize(kToolIconPixels, kToolIconPixels));
    // Otherwise a right click would bring up the main window's own menu, from which the tool bar
    // can be hidden.
    toolBar_->setContextMenuPolicy(Qt::PreventContextMenu);
    for (const ToolBarItem& item : MainToolBar()) {
        if (item.IsGap()) {
            auto* gap = new QWidget(toolBar_);
            gap->setFixedWidth(item.gap);
            toolBar_->addWidget(gap);
            continue;
        }
        const QIcon icon(bitmaps_->Icon(item.bitmapId, toolBar_->iconSize()));
        QAction* action = toolBar_->addAction(icon, ToQt(item.name));
        action->setObjectName(QStringLiteral("tool%1").arg(item.command));
        action->setToolTip(ToQt(item.name));
        action->setData(item.command);
        const int id = item.command;
        // The exit button bypasses RunCommand and its enabled check, and is left out of
        // toolActions_, so RefreshToolBar does not touch it.
        if (id == kExitButtonCommand) {
            connect(action, &QAction::triggered, this, [this] {
                app_.ExitButton();
                SyncWithApplication();
            });
        } else {
            connect(action, &QAction::triggered, this, [this, id] { RunCommand(id); });
            toolActions_.emplace_back(action, id);
        }
    }
}

void MainWindow::RunCommand(int id) {
    // The state is asked again here because the one shown dates from the last refresh and may have
    // changed since.
    if (quitting_ || !app_.State(id).enabled) {
        return;
    }
    app_.Command(id);
    SyncWithApplication();
}

void MainWindow::RefreshMenu(QMenu* menu) {
    for (QAction* action : menu->actions()) {
        // Submenu entries are skipped: their items are refreshed when the submenu itself opens.
        if (action->isSeparator() || action->menu() != nullptr || !action->data().isValid()) {
            continue;
        }
        ShowCommandState(action, app_.State(action->data().toInt()));
    }
}

void MainWindow::RefreshToolBar() {
    for (const auto& [action, id] : toolActions_) {
        ShowCommandState(action, app_.State(id));
    }
}

void MainWindow::Tick() {
    app_.Timer();
    client_->update();
    SyncWithApplication();
}

void MainWindow::SyncWithApplication() {
    if (app_.Ended()) {
        if (!quitting_) {
            // Set before quit(), which may send close events: closeEvent then accepts at once
            // without asking the application again. It also makes later calls return without
            // quitting twice.
            quitting_ = true;
            timer_.stop();
            hide();
            QCoreApplication::quit();
        }
        return;
    }
    setWindowTitle(ToQt(app_.Title()));
    RefreshToolBar();
}

void MainWindow::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // Once fitted, the window keeps whatever size it has when it is shown again.
    if (!fitted_) {
        FitDecorations(kDecorationTries);
    }
}

// Shrinks the content so that content and frame together measure kWidth by kHeight, as resize()
// does not count the frame. With margins of 1 left, right and bottom and 30 on top, the content
// becomes 588 by 324. Null margins mean the frame is not known yet, and the call is repeated for
// about a second while the window is visible.
void MainWindow::FitDecorations(int triesLeft) {
    const QWindow* handle = windowHandle();
    const QMargins frame = handle != nullptr ? handle->frameMargins() : QMargins();
    if (!frame.isNull()) {
        fitted_ = true;
        resize(kWidth - frame.left() - frame.right(), kHeight - frame.top() - frame.bottom());
        return;
    }
    // Offscreen, or with no window manager, there are none to fit.
    if (triesLeft > 0 && isVisible()) {
        QTimer::singleShot(50, this, [this, triesLeft] { FitDecorations(triesLeft - 1); });
    }
}

void MainWindow::closeEvent(QCloseEvent* event) {
    if (!quitting_) {
        app_.CloseBox();
        SyncWithApplication();
    }
    // Tested again because CloseBox may have ended the application, in which case the sync has
    // just set quitting_. If it has not ended, the window stays open.
    if (quitting_) {
        event->accept();
    } else {
        event->ignore();
    }
}

}  // namespace pawlodge
