#pragma once
// The shape the Setup dialogs share: OK stores what the dialog holds and
// closes it, Cancel closes it storing nothing, and Help opens the dialog's
// help page (a dialog without one passes Help over).

#include <string_view>

#include "ui/desk.h"

namespace pawlodge {

struct Program;

class SettingDialog : public DialogLogic {
  public:
    explicit SettingDialog(Program& program) : program_(program) {}

    void Press(Form& form, int id) override;

  protected:
    virtual void Store(Form& form) = 0;
    virtual std::string_view Help() const { return {}; }

    Program& program_;
};

}  // namespace pawlodge
