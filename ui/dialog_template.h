#pragma once
// A dialog template: the resource a dialog is built from. The window system
// turns it into widgets; the robot keeps it as a table of controls.

#include <string>
#include <vector>

namespace pawlodge {

enum class ControlKind { Label, Edit, Memo, Button, Check, Radio, List };

struct ControlTemplate {
    int id = 0;
    ControlKind kind = ControlKind::Label;
    std::string text;            // Windows-1252
    int limit = 0;               // edits and memos: most characters a person can type (0: none)
    int group = 0;               // radio buttons with the same group exclude each other
    bool visible = true;
    bool enabled = true;
    bool readOnly = false;       // edits shown for reading only
    // Layout hints: a cell of the dialog's grid. The window system lays the
    // controls out row by row; a span widens a control over several cells.
    int row = 0;
    int column = 0;
    int rowSpan = 1;
    int columnSpan = 1;
    int width = 0;               // preferred width in dialog units (0: natural)
    std::vector<int> tabStops;   // list boxes: tab stops in dialog units
};

struct DialogTemplate {
    int id = 0;
    std::string title;  // Windows-1252
    std::vector<ControlTemplate> controls;
    // The button Enter presses (0: none). A dialog whose OK deletes something
    // names a harmless button here.
    int defaultButton = 1;

    const ControlTemplate* Find(int controlId) const {
        for (const auto& c : controls) {
            if (c.id == controlId) {
                return &c;
            }
        }
        return nullptr;
    }
};

// Every dialog template of the program, by resource id (nullptr when unknown).
const DialogTemplate* FindDialogTemplate(int id);
const std::vector<DialogTemplate>& AllDialogTemplates();

}  // namespace pawlodge
