/*
 * Lets dialog logic read and change controls by id, converting between the program's strings and
 * Qt text on the way. A method looks the widget up in the TemplateDialog and casts it to the class
 * it needs; when there is no widget or it is of another kind, setters do nothing and getters
 * return empty, false or -1. State lives in the widgets and the dialog, apart from the closed mark
 * and result, which QtDesk reads after calling the logic.
 */
#include "ui/qt/qt_form.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

#include "ui/qt/qt_text.h"
#include "ui/qt/tab_stop_delegate.h"
#include "ui/qt/template_dialog.h"
#include "ui/qt/text_entry.h"

namespace pawlodge {

int QtForm::TemplateId() const {
    return dialog_.Template().id;
}

std::string QtForm::Text(int id) const {
    QWidget* widget = dialog_.Control(id);
    if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
        return FromQt(edit->text());
    }
    if (auto* memo = qobject_cast<MemoEdit*>(widget)) {
        return MultiLineFromQt(memo->toPlainText());
    }
    if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        return FromQt(button->text());
    }
    if (widget != nullptr) {
        // Labels and list boxes: the window text as the program gave it (a
        // label shows it with its '&' marks turned into underlines).
        return FromQt(widget->property("windowsText").toString());
    }
    return {};
}

void QtForm::SetText(int id, std::string_view text) {
    QWidget* widget = dialog_.Control(id);
    if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
        edit->setText(ToQt(text));
    } else if (auto* memo = qobject_cast<MemoEdit*>(widget)) {
        memo->setPlainText(MultiLineToQt(text));
    } else if (auto* label = qobject_cast<QLabel*>(widget)) {
        const QString caption = ToQt(text);
        // Kept unchanged because the shown text may differ; Text reads the caption back from this
        // property.
        label->setProperty("windowsText", caption);
        // QLabel treats '&' as a shortcut mark only when it has a buddy, so other labels get the
        // text LabelCaption makes.
        label->setText(label->buddy() != nullptr ? caption : LabelCaption(caption));
    } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        button->setText(ToQt(text));
    } else if (widget != nullptr) {
        // Nothing on screen changes here; the text is only kept for Text to return.
        widget->setProperty("windowsText", ToQt(text));
    }
}

bool QtForm::IsTicked(int id) const {
    auto* button = qobject_cast<QAbstractButton*>(dialog_.Control(id));
    return button != nullptr && button->isCheckable() && button->isChecked();
}

void QtForm::SetTicked(int id, bool ticked) {
    auto* button = qobject_cast<QAbstractButton*>(dialog_.Control(id));
    if (button == nullptr || !button->isCheckable()) {
        return;
    }
    QButtonGroup* group = button->group();
    if (group != nullptr && !ticked) {
        // An exclusive group keeps its one ticked button; the program may clear it.
        group->setExclusive(false);
        // Qt ignores unchecking the ticked button of an exclusive group, so this works only while
        // the group is not exclusive.
        button->setChecked(false);
        group->setExclusive(true);
        return;
    }
    // setChecked does not emit clicked, so the logic is not called back for a change it made
    // itself.
    button->setChecked(ticked);
}

bool QtForm::IsShown(int id) const {
    QWidget* widget = dialog_.Control(id);
    // isVisible would be false for every control while the dialog is not on screen, as during
    // Open; isHidden asks about the control itself.
    return widget != nullptr && !widget->isHidden();
}

void QtForm::Show(int id, bool shown) {
    if (QWidget* widget = dialog_.Control(id)) {
        widget->setVisible(shown);
    }
}

bool QtForm::IsEnabled(int id) const {
    QWidget* widget = dialog_.Control(id);
    return widget != nullptr && widget->isEnabled();
}

void QtForm::Enable(int id, bool enabled) {
    if (QWidget* widget = dialog_.Control(id)) {
        widget->setEnabled(enabled);
    }
}

std::vector<std::string> QtForm::Lines(int id) const {
    std::vector<std::string> lines;
    if (auto* list = qobject_cast<QListWidget*>(dialog_.Control(id))) {
        lines.reserve(static_cast<std::size_t>(list->count()));
        for (int i = 0; i < list->count(); ++i) {
            lines.push_back(FromQt(list->item(i)->text()));
        }
    }
    return lines;
}

void QtForm::SetLines(int id, std::vector<std::string> lines) {
    if (auto* list = qobject_cast<QListWidget*>(dialog_.Control(id))) {
        list->clear();
        for (const std::string& line : lines) {
            list->addItem(ToQt(line));
        }
    }
}

void QtForm::AddLine(int id, std::string_view line) {
    if (auto* list = qobject_cast<QListWidget*>(dialog_.Control(id))) {
        list->addItem(ToQt(line));
    }
}

void QtForm::SetTabStops(int id, std::vector<int> stops) {
    if (TabStopDelegate* delegate = dialog_.TabStops(id)) {
        delegate->SetStops(std::move(stops));
        if (auto* list = qobject_cast<QListWidget*>(dialog_.Control(id))) {
            // The stops are held by the delegate, so the list has to be told to redraw.
            list->viewport()->update();
        }
    }
}

int QtForm::Selection(int id) const {
    auto* list = qobject_cast<QListWidget*>(dialog_.Control(id));
    if (list == nullptr) {
        return -1;
    }
    QListWidgetItem* item = list->currentItem();
    // The current row can be unselected, and that counts as no selection.
    return item != nullptr && item->isSelected() ? list->row(item) : -1;
}

void QtForm::SetSelection(int id, int line) {
    auto* list = qobject_cast<QListWidget*>(dialog_.Control(id));
    if (list == nullptr) {
        return;
    }
    // With three lines, 0 to 2 select a row; -1 or 3 clears both the selection and the current
    // row, so that Selection then returns -1.
    if (line < 0 || line >= list->count()) {
        list->clearSelection();
        list->setCurrentItem(nullptr);
        return;
    }
    list->setCurrentRow(line);
    list->scrollToItem(list->item(line));
}

std::string QtForm::Title() const {
    return FromQt(dialog_.windowTitle());
}

void QtForm::SetTitle(std::string_view title) {
    dialog_.setWindowTitle(ToQt(title));
}

void QtForm::Close(int result) {
    // Only records the wish to close: QtDesk ends the dialog after the logic returns, so the
    // controls can still be used after this call. A second call replaces the result.
    closed_ = true;
    result_ = result;
}

}  // namespace pawlodge
