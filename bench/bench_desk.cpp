/*
 * Plays the user for a timed command, taking scripts from a queue in the order they were added.
 * Surprises do not stop the command: they become fault texts and the dialog counts as cancelled.
 * TakeFaults closes a round, turning unused scripts into a fault and leaving queue and faults
 * empty for the next.
 */
#include "bench/bench_desk.h"

#include <utility>

namespace pawlodge::bench {

void BenchDesk::Expect(int templateId, Script script) {
    expected_.push_back({templateId, std::move(script)});
}

std::vector<std::string> BenchDesk::TakeFaults() {
    if (!expected_.empty()) {
        faults_.push_back(std::to_string(expected_.size()) + " expected dialogs did not open");
        expected_.clear();
    }
    return std::exchange(faults_, {});
}

int BenchDesk::RunDialog(const DialogTemplate& dialog, DialogLogic& logic) {
    robot::RobotForm form(dialog, [this](const std::string& fault) { faults_.push_back(fault); });
    logic.Open(form);
    // A logic may close its form while opening; no script is used up then.
    if (form.Closed()) {
        return form.Result();
    }
    // The script stays queued, so a wrong dialog can give two faults: this one, and the expected
    // dialog that did not open.
    if (expected_.empty() || expected_.front().templateId != dialog.id) {
        faults_.push_back("dialog " + std::to_string(dialog.id) + " was not expected");
        return kIdCancel;
    }
    // Taken off the queue before it runs, because a press may open another dialog, which comes
    // back into this method and needs the next script in front.
    Expected next = std::move(expected_.front());
    expected_.pop_front();
    DialogHand hand(form, logic);
    next.script(hand);
    if (!form.Closed()) {
        faults_.push_back("dialog " + std::to_string(dialog.id) + " was left open");
        return kIdCancel;
    }
    return form.Result();
}

Answer BenchDesk::ShowMessage(std::string_view, std::string_view, MessageButtons buttons,
                              MessageIcon) {
    // Message boxes are counted, not noted as faults; a caller that allows none compares
    // Messages() before and after.
    ++messages_;
    return buttons == MessageButtons::YesNo ? Answer::Yes : Answer::Ok;
}

std::optional<std::string> BenchDesk::BrowseForFolder(std::string_view, std::string_view) {
    faults_.push_back("the folder browser was not expected");
    return std::nullopt;
}

}  // namespace pawlodge::bench
