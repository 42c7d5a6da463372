#pragma once
// The scripted desk: every dialog, message box and folder browser the program
// shows is met by the script's next statements.

#include "ui/desk.h"

namespace pawlodge::robot {

class Session;

class RobotDesk : public Desk {
  public:
    explicit RobotDesk(Session& session) : session_(session) {}

    int RunDialog(const DialogTemplate& dialog, DialogLogic& logic) override;
    Answer ShowMessage(std::string_view text, std::string_view caption,
                       MessageButtons buttons = MessageButtons::Ok,
                       MessageIcon icon = MessageIcon::None) override;
    std::optional<std::string> BrowseForFolder(std::string_view prompt,
                                               std::string_view startFolder) override;
    void Repaint() override {}
    void PumpMessages() override {}

  private:
    Session& session_;
};

}  // namespace pawlodge::robot
