#pragma once
// The main window: menu 42, the tool bar and the client area, around the
// application's logic. Commands, the close box and the timer go to the
// application; when it has ended, the program quits.

#include <QMainWindow>
#include <QTimer>
#include <memory>
#include <vector>

#include "resources/menu.h"

class QAction;
class QMenu;
class QToolBar;

namespace pawlodge {

class Application;
class BitmapStore;
class ClientArea;
class QtDesk;

inline constexpr int kMainTimerMilliseconds = 60000;

class MainWindow : public QMainWindow {
    Q_OBJECT
  public:
    MainWindow(Application& app, QtDesk& desk, QWidget* parent = nullptr);
    ~MainWindow() override;

    // A menu or tool-bar command as the person would choose it: nothing
    // happens while it is disabled.
    void RunCommand(int id);
    // Brings the check marks and greying of the tool bar up to date.
    void RefreshToolBar();
    // The same for one menu, just before it opens.
    void RefreshMenu(QMenu* menu);
    // After anything the application handled: title, tool bar, and the end of
    // the program once the application has ended.
    void SyncWithApplication();

    ClientArea* Client() const { return client_; }
    QToolBar* Tools() const { return toolBar_; }
    QTimer& Timer() { return timer_; }

  protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

  private:
    void BuildMenu(QMenu* menu, const std::vector<MenuItem>& items);
    void BuildToolBar();
    void Tick();
    // The frame's size counts its decorations, as the window system counts
    // a frame's size: once they are known, the inside shrinks to fit.
    void FitDecorations(int triesLeft);

    Application& app_;
    QtDesk& desk_;
    std::unique_ptr<BitmapStore> bitmaps_;
    ClientArea* client_ = nullptr;
    QToolBar* toolBar_ = nullptr;
    QTimer timer_;
    std::vector<std::pair<QAction*, int>> toolActions_;
    bool quitting_ = false;
    bool fitted_ = false;  // decorations taken into the size
};

}  // namespace pawlodge
