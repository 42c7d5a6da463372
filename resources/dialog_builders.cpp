/*
 * Builds the control descriptions that dialogs are made of. The functions named after a kind of
 * control pass the common fields to Make, and some then set an extra one, such as a text limit, a
 * radio group or tab stops. Wide, Disabled and Hidden instead take a finished control and return
 * it with one property changed, so they can be wrapped around those calls and around one another
 * in any order.
 */
#include <utility>

#include "resources/dialogs.h"

namespace pawlodge {

namespace {

ControlTemplate Make(int id, ControlKind kind, std::string text, int row, int column, int rowSpan,
                     int columnSpan) {
    // Fields not set here, among them limit, group, width, enabled and visible, keep the defaults
    // of ControlTemplate.
    ControlTemplate c;
    c.id = id;
    c.kind = kind;
    c.text = std::move(text);
    c.row = row;
    c.column = column;
    c.rowSpan = rowSpan;
    c.columnSpan = columnSpan;
    return c;
}

}  // namespace

ControlTemplate Label(int id, std::string text, int row, int column, int columnSpan) {
    return Make(id, ControlKind::Label, std::move(text), row, column, 1, columnSpan);
}

ControlTemplate Edit(int id, int limit, int row, int column, int columnSpan) {
    auto c = Make(id, ControlKind::Edit, "", row, column, 1, columnSpan);
    c.limit = limit;
    return c;
}

ControlTemplate Memo(int id, int limit, int row, int column, int rowSpan, int columnSpan) {
    auto c = Make(id, ControlKind::Memo, "", row, column, rowSpan, columnSpan);
    c.limit = limit;
    return c;
}

ControlTemplate Button(int id, std::string text, int row, int column) {
    return Make(id, ControlKind::Button, std::move(text), row, column, 1, 1);
}

ControlTemplate Check(int id, std::string text, int row, int column, int columnSpan) {
    return Make(id, ControlKind::Check, std::move(text), row, column, 1, columnSpan);
}

ControlTemplate Radio(int id, std::string text, int group, int row, int column, int columnSpan) {
    auto c = Make(id, ControlKind::Radio, std::move(text), row, column, 1, columnSpan);
    c.group = group;
    return c;
}

ControlTemplate List(int id, int row, int column, int rowSpan, int columnSpan,
                     std::vector<int> tabStops) {
    auto c = Make(id, ControlKind::List, "", row, column, rowSpan, columnSpan);
    c.tabStops = std::move(tabStops);
    return c;
}

// The control comes in by value, so a named control passed by the caller stays as it was; only the
// returned copy has the width.
ControlTemplate Wide(ControlTemplate control, int width) {
    control.width = width;
    return control;
}

ControlTemplate Disabled(ControlTemplate control) {
    control.enabled = false;
    return control;
}

ControlTemplate Hidden(ControlTemplate control) {
    control.visible = false;
    return control;
}

}  // namespace pawlodge
