/*
 * Declares a Form over a dialog's widgets, addressed by control id, together with the closed state
 * through which the logic gets QtDesk to end the dialog.
 */
#pragma once
// The dialog logic's view of a TemplateDialog's widgets.

#include "ui/desk.h"

namespace pawlodge {

class TemplateDialog;

class QtForm : public Form {
  public:
    explicit QtForm(TemplateDialog& dialog) : dialog_(dialog) {}

    int TemplateId() const override;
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

    std::string Title() const override;
    void SetTitle(std::string_view title) override;
    void Close(int result) override;

    // Checked after calls into the logic; stays true from the first Close on, as nothing resets
    // it.
    bool Closed() const { return closed_; }
    int Result() const { return result_; }

  private:
    // Not owned: the dialog must outlive the form.
    TemplateDialog& dialog_;
    bool closed_ = false;
    // Means something only once closed_ is true, since 0 may also be a result given to Close.
    int result_ = 0;
};

}  // namespace pawlodge
