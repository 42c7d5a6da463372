#include "ui/desk.h"

#include <stdexcept>
#include <string>

namespace pawlodge {

int RunDialog(Desk& desk, int templateId, DialogLogic& logic) {
    const DialogTemplate* dialog = FindDialogTemplate(templateId);
    if (dialog == nullptr) {
        // A missing template is a fault of the program itself, found by the template tests.
        throw std::logic_error("no dialog template " + std::to_string(templateId));
    }
    return desk.RunDialog(*dialog, logic);
}

}  // namespace pawlodge
