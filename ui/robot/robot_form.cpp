/*
 * Keeps a dialog in memory in place of a window. The constructor copies the changeable parts of
 * the template into one state per control. The program's logic works on these through the form's
 * methods, which check id and kind in Use, while the script's statements reach the same states
 * through Find. A wrong id or kind calls the fault callback, and the method then changes nothing
 * or returns an empty value.
 */
#include "ui/robot/robot_form.h"

#include "ui/robot/transcript.h"

namespace pawlodge::robot {

const char* KindName(ControlKind kind) {
    switch (kind) {
        case ControlKind::Label:
            return "label";
        case ControlKind::Edit:
            return "edit";
        case ControlKind::Memo:
            return "memo";
        case ControlKind::Button:
            return "button";
        case ControlKind::Check:
            return "check";
        case ControlKind::Radio:
            return "radio";
        case ControlKind::List:
            return "list";
    }
    return "control";
}

std::string DialogName(int id, std::string_view title) {
    return "dialog " + std::to_string(id) + " " + Quote(title);
}

// Each state points into the template's own list of controls, so the template must outlive the
// form.
RobotForm::RobotForm(const DialogTemplate& dialog, std::function<void(const std::string&)> fault)
    : dialog_(dialog), fault_(std::move(fault)), title_(dialog.title) {
    controls_.reserve(dialog.controls.size());
    for (const ControlTemplate& c : dialog.controls) {
        ControlState state;
        state.control = &c;
        state.text = c.text;
        state.shown = c.visible;
        state.enabled = c.enabled;
        state.tabStops = c.tabStops;
        controls_.push_back(std::move(state));
    }
}

// Returns null for an unknown id without reporting it, which is left to the caller. With duplicate
// ids the first in template order is found.
ControlState* RobotForm::Find(int id) {
    for (auto& c : controls_) {
        if (c.control->id == id) {
            return &c;
        }
    }
    return nullptr;
}

const ControlState* RobotForm::Find(int id) const {
    // Casting const away is sound here because the other overload changes nothing.
    return const_cast<RobotForm*>(this)->Find(id);
}

// The one gate for access by the program. It is const yet gives a changeable state, so that
// getters and setters can share it.
ControlState* RobotForm::Use(int id, std::initializer_list<ControlKind> kinds,
                             const char* what) const {
    ControlState* c = const_cast<RobotForm*>(this)->Find(id);
    if (c == nullptr) {
        fault_("the program used control " + std::to_string(id) + ", which " +
               DialogName(dialog_.id, title_) + " does not have");
        return nullptr;
    }
    // An empty list means any kind will do; what is then not used, which is why such callers pass
    // an empty string.
    if (kinds.size() == 0) {
        return c;
    }
    for (const ControlKind k : kinds) {
        if (c->control->kind == k) {
            return c;
        }
    }
    fault_("the program used " + std::string(KindName(c->control->kind)) + " " +
           std::to_string(id) + " of " + DialogName(dialog_.id, title_) + " as " + what);
    return nullptr;
}

std::string RobotForm::Text(int id) const {
    const ControlState* c = Use(id, {}, "");
    return c == nullptr ? std::string() : c->text;
}

void RobotForm::SetText(int id, std::string_view text) {
    // Sets the text as given, without the length limit and the read-only flag that bind a script's
    // typing.
    if (ControlState* c = Use(id, {}, "")) {
        c->text = std::string(text);
    }
}

bool RobotForm::IsTicked(int id) const {
    const ControlState* c = Use(id, {ControlKind::Check, ControlKind::Radio}, "a tick box");
    // A missing or wrong control counts as not ticked, after the fault has been told.
    return c != nullptr && c->ticked;
}

void RobotForm::SetTicked(int id, bool ticked) {
    ControlState* c = Use(id, {ControlKind::Check, ControlKind::Radio}, "a tick box");
    if (c == nullptr) {
        return;
    }
    // Ticking a radio button clears its whole group, itself included, and only then sets the tick
    // below; the other order would leave none ticked. Unticking touches no other button.
    if (ticked && c->control->kind == ControlKind::Radio) {
        for (auto& other : controls_) {
            if (other.control->kind == ControlKind::Radio &&
                other.control->group == c->control->group) {
                other.ticked = false;
            }
        }
    }
    c->ticked = ticked;
}

bool RobotForm::IsShown(int id) const {
    const ControlState* c = Use(id, {}, "");
    return c != nullptr && c->shown;
}

void RobotForm::Show(int id, bool shown) {
    if (ControlState* c = Use(id, {}, "")) {
        c->shown = shown;
    }
}

bool RobotForm::IsEnabled(int id) const {
    const ControlState* c = Use(id, {}, "");
    return c != nullptr && c->enabled;
}

void RobotForm::Enable(int id, bool enabled) {
    if (ControlState* c = Use(id, {}, "")) {
        c->enabled = enabled;
    }
}

std::vector<std::string> RobotForm::Lines(int id) const {
    const ControlState* c = Use(id, {ControlKind::List}, "a list box");
    return c == nullptr ? std::vector<std::string>() : c->lines;
}

void RobotForm::SetLines(int id, std::vector<std::string> lines) {
    if (ControlState* c = Use(id, {ControlKind::List}, "a list box")) {
        c->lines = std::move(lines);
        // The old index pointed into the lines just replaced, so nothing is selected any more.
        c->selection = -1;
    }
}

void RobotForm::AddLine(int id, std::string_view line) {
    if (ControlState* c = Use(id, {ControlKind::List}, "a list box")) {
        // Appending moves no existing line, so the selection can stay.
        c->lines.emplace_back(line);
    }
}

void RobotForm::SetTabStops(int id, std::vector<int> stops) {
    if (ControlState* c = Use(id, {ControlKind::List}, "a list box")) {
        c->tabStops = std::move(stops);
    }
}

int RobotForm::Selection(int id) const {
    const ControlState* c = Use(id, {ControlKind::List}, "a list box");
    // -1 stands both for no selection and for a control that is no list box.
    return c == nullptr ? -1 : c->selection;
}

void RobotForm::SetSelection(int id, int line) {
    if (ControlState* c = Use(id, {ControlKind::List}, "a list box")) {
        // As the window system does, a line that does not exist selects none.
        const bool exists = line >= 0 && line < static_cast<int>(c->lines.size());
        // With 3 lines, 2 is selected, while 3 or -1 clears the selection.
        c->selection = exists ? line : -1;
    }
}

void RobotForm::Close(int result) {
    // Only marks the form. RunDialog sees the mark once the current step has returned, so the rest
    // of a handler still runs, and a second call replaces the result.
    closed_ = true;
    result_ = result;
}

// Describes the controls in template order, one line each, with a list's own lines following it.
// Hidden controls are included.
std::vector<std::string> RobotForm::DescribeControls() const {
    std::vector<std::string> out;
    for (const ControlState& c : controls_) {
        const ControlKind kind = c.control->kind;
        std::string line = "  " + std::to_string(c.control->id) + " " + KindName(kind) +
                           (c.shown ? " shown" : " hidden");
        if (kind == ControlKind::Check || kind == ControlKind::Radio) {
            line += c.ticked ? " on" : " off";
        }
        // Only the unusual state is written; an enabled control has no word for it.
        if (!c.enabled) {
            line += " disabled";
        }
        line += " " + Quote(c.text);
        if (kind == ControlKind::Edit || kind == ControlKind::Memo) {
            // The limit is written as it stands, so max=0 marks a field without one.
            line += " max=" + std::to_string(c.control->limit);
        }
        out.push_back(std::move(line));
        if (kind == ControlKind::List) {
            for (const std::string& l : c.lines) {
                out.push_back("    | " + Quote(l));
            }
        }
    }
    return out;
}

}  // namespace pawlodge::robot
