/*
 * Lets the person choose which sheets print in colour and the colour of the establishment's name.
 * Open ticks the boxes from the establishment records; Store writes the choices back to both
 * records and also to program_.printing, so the running program and the saved settings agree.
 */
#include "accounts/colour_options_dialog.h"

#include "accounts/account_dialog_ids.h"
#include "accounts/setting_dialog.h"
#include "app/state/program.h"
#include "help/help_titles.h"
#include "printing/colour_options.h"

namespace pawlodge {

namespace {

using namespace colour_options_dialog;

int SheetBox(int k) {
    return kFirstSheet + k;
}

class ColourOptionsDialog : public SettingDialog {
  public:
    using SettingDialog::SettingDialog;

    void Open(Form& form) override {
        // Store saves the whole establishment record, so it is read afresh here to keep its other
        // fields current. If that fails, the copy in memory is used.
        const Loaded<EstablishmentRecord> loaded =
            LoadEstablishmentRecord(program_.files, program_.dataDirectory);
        if (loaded.ok()) {
            program_.establishment = loaded.record;
        }
        const ColourSheetFlags flags = ColourSheetFlagsFrom(program_.establishment.colourSheets);
        for (int k = 0; k < kColourSheetCount; ++k) {
            form.SetTicked(SheetBox(k), flags[static_cast<std::size_t>(k)]);
        }
        const int index = program_.establishmentExtra.nameColourIndex;
        // An index outside 0..kNameColours-1 ticks no radio button, rather than addressing a
        // control that is not part of the group.
        if (index >= 0 && index < kNameColours) {
            form.SetTicked(NameColourRadio(index), true);
        }
    }

  private:
    void Store(Form& form) override {
        ColourSheetFlags flags{};
        for (int k = 0; k < kColourSheetCount; ++k) {
            flags[static_cast<std::size_t>(k)] = form.IsTicked(SheetBox(k));
        }
        program_.establishment.colourSheets = ColourSheetsText(flags);
        program_.printing.colourSheetFlags = flags;
        // The first ticked button decides. With none ticked, the earlier index and printing colour
        // stay as they were.
        for (int index = 0; index < kNameColours; ++index) {
            if (form.IsTicked(NameColourRadio(index))) {
                program_.establishmentExtra.nameColourIndex = index;
                program_.printing.nameColour = NameColourFrom(index);
                break;
            }
        }
        SaveEstablishmentRecord(program_.files, program_.dataDirectory, program_.establishment);
        SaveEstablishmentExtra(program_.files, program_.dataDirectory, program_.establishmentExtra);
    }
    std::string_view Help() const override { return kHelpPrintingColourSelection; }
};

}  // namespace

int RunColourOptionsDialog(Program& program) {
    ColourOptionsDialog logic(program);
    return RunDialog(program.desk(), kId, logic);
}

}  // namespace pawlodge
