#pragma once
// A dialog as the robot holds it: the template's controls and their state,
// changed by the dialog's logic and by the script's statements.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "ui/desk.h"
#include "ui/dialog_template.h"

namespace pawlodge::robot {

struct ControlState {
    const ControlTemplate* control = nullptr;
    std::string text;
    bool ticked = false;
    bool shown = true;
    bool enabled = true;
    std::vector<std::string> lines;
    int selection = -1;
    std::vector<int> tabStops;
};

class RobotForm : public Form {
  public:
    // `fault` is told when the logic uses a control the template lacks, or
    // uses a control as something it is not; the call then does nothing.
    RobotForm(const DialogTemplate& dialog, std::function<void(const std::string&)> fault);

    int TemplateId() const override { return dialog_.id; }
    std::string Text(int id) const override;
    void SetText(int id, std::string_view text) override;
    bool IsTicked(int id) const override;
    void SetTicked(int id, bool ticked) override;
    bool IsShown(int id) const override;
    void Show(int id, bool shown) override;
    bool IsEnabled(int id) const override;
    void Enable(int id, bool enabled) override;
    std::vector<std::string> Lines(int id) const override;
    void SetLines(int id, std::vector<std::string> lines) override;
    void AddLine(int id, std::string_view line) override;
    void SetTabStops(int id, std::vector<int> stops) override;
    int Selection(int id) const override;
    void SetSelection(int id, int line) override;
    std::string Title() const override { return title_; }
    void SetTitle(std::string_view title) override { title_ = std::string(title); }
    void Close(int result) override;

    bool Closed() const { return closed_; }
    int Result() const { return result_; }
    const DialogTemplate& Template() const { return dialog_; }

    // The script's side: nullptr when the dialog has no such control.
    ControlState* Find(int id);
    const ControlState* Find(int id) const;
    const std::vector<ControlState>& Controls() const { return controls_; }

    // The transcript's lines for every control, in template order.
    std::vector<std::string> DescribeControls() const;

  private:
    // The control of this id and kind (any kind when `kinds` is empty), else a fault.
    ControlState* Use(int id, std::initializer_list<ControlKind> kinds, const char* what) const;

    const DialogTemplate& dialog_;
    std::function<void(const std::string&)> fault_;
    mutable std::vector<ControlState> controls_;
    std::string title_;
    bool closed_ = false;
    int result_ = 0;
};

const char* KindName(ControlKind kind);

// How the transcript and the failures name a dialog: "dialog ID "TITLE"".
std::string DialogName(int id, std::string_view title);

}  // namespace pawlodge::robot
