/*
 * Gathers the dialog templates of every area into one list and runs a dialog by its number.
 * RunDialog asks FindDialogTemplate for the template and hands it to the desk with the caller's
 * logic. The list and the id map over it are each built once, on first use, and stay unchanged.
 */
#include <map>
#include <stdexcept>
#include <string>

#include "resources/dialogs.h"
#include "ui/desk.h"
#include "ui/dialog_template.h"

namespace pawlodge {

namespace {

std::vector<DialogTemplate> BuildAll() {
    std::vector<DialogTemplate> all;
    AddShellDialogs(all);
    AddClientDialogs(all);
    AddAccountDialogs(all);
    AddPrintingDialogs(all);
    AddSheetDialogs(all);
    AddReportDialogs(all);
    AddBackupDialogs(all);
    AddHelpDialogs(all);
    return all;
}

}  // namespace

const std::vector<DialogTemplate>& AllDialogTemplates() {
    static const std::vector<DialogTemplate> all = BuildAll();
    return all;
}

const DialogTemplate* FindDialogTemplate(int id) {
    static const std::map<int, const DialogTemplate*> byId = [] {
        std::map<int, const DialogTemplate*> m;
        for (const auto& d : AllDialogTemplates()) {
            // emplace keeps the first entry, so of two templates with one id the one added earlier
            // in BuildAll is found. The pointers stay good because the list is static and const.
            m.emplace(d.id, &d);
        }
        return m;
    }();
    auto it = byId.find(id);
    return it == byId.end() ? nullptr : it->second;
}

}  // namespace pawlodge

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
