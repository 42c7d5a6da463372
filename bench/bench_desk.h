#pragma once
// A desk for timing commands: each dialog the command opens is answered by
// the next script queued for it, on a robot form built from the dialog's
// template; message boxes are answered at once. Anything unexpected is noted
// as a fault, so a case that no longer drives its command is seen.

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "ui/desk.h"
#include "ui/robot/robot_form.h"

namespace pawlodge::bench {

// What a script does inside an open dialog.
class DialogHand {
  public:
    DialogHand(robot::RobotForm& form, DialogLogic& logic) : form_(form), logic_(logic) {}
    void Type(int id, std::string_view text) { form_.SetText(id, text); }
    // Ticks a box or chooses a radio button, as a click does.
    void Tick(int id) {
        form_.SetTicked(id, true);
        logic_.Click(form_, id);
    }
    void Press(int id) { logic_.Press(form_, id); }
    const robot::RobotForm& Form() const { return form_; }

  private:
    robot::RobotForm& form_;
    DialogLogic& logic_;
};

class BenchDesk : public Desk {
  public:
    using Script = std::function<void(DialogHand&)>;

    // The next dialog opened must have this template id.
    void Expect(int templateId, Script script);

    // Faults noted since the last call, emptied.
    std::vector<std::string> TakeFaults();
    int Messages() const { return messages_; }

    int RunDialog(const DialogTemplate& dialog, DialogLogic& logic) override;
    Answer ShowMessage(std::string_view text, std::string_view caption, MessageButtons buttons,
                       MessageIcon icon) override;
    std::optional<std::string> BrowseForFolder(std::string_view prompt,
                                               std::string_view startFolder) override;
    void Repaint() override {}
    void PumpMessages() override {}

  private:
    struct Expected {
        int templateId = 0;
        Script script;
    };
    std::deque<Expected> expected_;
    std::vector<std::string> faults_;
    int messages_ = 0;
};

}  // namespace pawlodge::bench
