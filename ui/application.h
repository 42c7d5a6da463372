#pragma once
// The running program as the window system sees it: the main frame's logic
// without any window. The Qt main window and the robot both drive it.

#include <memory>
#include <string>
#include <vector>

#include "ui/canvas.h"
#include "ui/services.h"

namespace pawlodge {

struct CommandState {
    bool enabled = false;
    bool checked = false;
};

class Application {
public:
    virtual ~Application() = default;
    // Frame construction and set-up: the start-up steps. False when start-up
    // ended the program (first-run set-up, incompatible data, ...).
    virtual bool Start(const std::vector<std::string>& args) = 0;
    virtual bool Ended() const = 0;
    virtual std::string Title() const = 0;
    virtual void Command(int id) = 0;
    virtual CommandState State(int id) const = 0;
    virtual void ExitButton() = 0;  // tool-bar Exit
    virtual void CloseBox() = 0;    // the frame's close box
    virtual void Timer() = 0;       // one tick of the client window's timer
    virtual void Paint(Canvas& canvas) = 0;
};

std::unique_ptr<Application> MakeApplication(Services& services);

}  // namespace pawlodge
