#pragma once
// The desk: what the program shows a person and what it learns back.
// Dialog logic talks to a Form; the desk runs a dialog modally and routes
// presses and clicks to the logic until the logic closes the form.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ui/dialog_template.h"

namespace pawlodge {

enum class MessageButtons { Ok, YesNo, OkCancel };
enum class MessageIcon { None, Exclamation, Stop };
enum class Answer { Ok, Yes, No, Cancel };

// Result codes a dialog commonly closes with (the window system's IDOK/IDCANCEL...).
inline constexpr int kIdOk = 1;
inline constexpr int kIdCancel = 2;
inline constexpr int kIdYes = 6;
inline constexpr int kIdNo = 7;
inline constexpr int kIdHelp = 9;

class Form {
public:
    virtual ~Form() = default;

    virtual int TemplateId() const = 0;
    virtual std::string Text(int id) const = 0;  // edits: what is typed; others: caption
    virtual void SetText(int id, std::string_view text) = 0;
    virtual bool IsTicked(int id) const = 0;
    // Radio buttons: ticking one clears the others of its group.
    virtual void SetTicked(int id, bool ticked) = 0;
    virtual bool IsShown(int id) const = 0;
    virtual void Show(int id, bool shown) = 0;
    virtual bool IsEnabled(int id) const = 0;
    virtual void Enable(int id, bool enabled) = 0;

    // List boxes.
    virtual std::vector<std::string> Lines(int id) const = 0;
    virtual void SetLines(int id, std::vector<std::string> lines) = 0;
    virtual void AddLine(int id, std::string_view line) = 0;
    virtual void SetTabStops(int id, std::vector<int> stops) = 0;  // dialog units
    virtual int Selection(int id) const = 0;                       // -1: none
    virtual void SetSelection(int id, int line) = 0;

    virtual std::string Title() const = 0;
    virtual void SetTitle(std::string_view title) = 0;
    // Ends the modal run once the current press or click has been handled.
    virtual void Close(int result) = 0;
};

class DialogLogic {
public:
    virtual ~DialogLogic() = default;
    // After the controls exist, before the person sees the dialog.
    virtual void Open(Form& /*form*/) {}
    // A push button. By default OK and Cancel close the form with their id.
    virtual void Press(Form& form, int id) {
        if (id == kIdOk || id == kIdCancel) {
            form.Close(id);
        }
    }
    // A person clicked a check box or radio button (its new state is already set).
    virtual void Click(Form& /*form*/, int /*id*/) {}
    virtual void DoubleClick(Form& /*form*/, int /*id*/, int /*line*/) {}
    // The close box or Escape: the window system sends the Cancel command.
    virtual void Cancel(Form& form) { Press(form, kIdCancel); }
};

// Logic for a dialog that only shows its template and closes on any button.
class PlainDialog : public DialogLogic {
public:
    void Press(Form& form, int id) override { form.Close(id); }
};

class Desk {
public:
    virtual ~Desk() = default;
    // Runs the dialog modally; returns the result the logic closed it with.
    virtual int RunDialog(const DialogTemplate& dialog, DialogLogic& logic) = 0;
    virtual Answer ShowMessage(std::string_view text, std::string_view caption,
                               MessageButtons buttons = MessageButtons::Ok,
                               MessageIcon icon = MessageIcon::None) = 0;
    // A folder picker; nullopt when the person cancels.
    virtual std::optional<std::string> BrowseForFolder(std::string_view prompt,
                                                       std::string_view startFolder) = 0;
    virtual void Repaint() = 0;
    virtual void PumpMessages() = 0;
};

// Runs the dialog with this resource id (the template must exist; in resources/).
int RunDialog(Desk& desk, int templateId, DialogLogic& logic);

}  // namespace pawlodge
