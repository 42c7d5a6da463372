#pragma once
// The desk on Qt widgets: template dialogs, message boxes, the folder browser.

#include <QPointer>
#include <QWidget>
#include <functional>

#include "ui/desk.h"

namespace pawlodge {

class QtDesk : public Desk {
  public:
    int RunDialog(const DialogTemplate& dialog, DialogLogic& logic) override;
    Answer ShowMessage(std::string_view text, std::string_view caption,
                       MessageButtons buttons = MessageButtons::Ok,
                       MessageIcon icon = MessageIcon::None) override;
    std::optional<std::string> BrowseForFolder(std::string_view prompt,
                                               std::string_view startFolder) override;
    void Repaint() override;
    void PumpMessages() override;

    // The main window: the parent of dialogs when no other is open, and what
    // Repaint redraws.
    void SetMainWindow(QWidget* window, std::function<void()> repaint);

    // The window a new dialog or message box belongs to.
    QWidget* DialogParent() const;

  private:
    QPointer<QWidget> mainWindow_;
    std::function<void()> repaint_;
};

}  // namespace pawlodge
