#pragma once
// The main frame's logic: start-up, the command table with its check marks
// and grey-out, the one-minute timer, the painting of the client area and
// the exit steps. The window system (or the robot) drives it.

#include <memory>
#include <string>
#include <vector>

#include "app/data_folder_lock.h"
#include "app/main_screen.h"
#include "app/state/command_table.h"
#include "app/state/program.h"
#include "ui/application.h"

namespace pawlodge {

inline constexpr int kCommandEuroExchangeRate = 11846;

class MainFrame : public Application {
  public:
    explicit MainFrame(Services& services);
    ~MainFrame() override;

    bool Start(const std::vector<std::string>& args) override;
    bool Ended() const override { return program_.ended; }
    std::string Title() const override { return title_; }
    void Command(int id) override;
    CommandState State(int id) const override;
    void ExitButton() override;
    void CloseBox() override;
    void Timer() override;
    void Paint(Canvas& canvas) override;

    Program& ProgramState() { return program_; }

  private:
    // Sorts and saves the index and tidies the account files, once, and only
    // when the data set was opened.
    void RunExitSteps();
    void EndAfterCommand();

    Program program_;
    CommandTable table_;
    DataFolderLock lock_;
    ClockGeometry clock_;
    std::string title_;
    int frameColourIndex_ = 0;
    bool dataSetOpen_ = false;
    bool exitStepsDone_ = false;
};

}  // namespace pawlodge
