/*
 * Runs template dialogs by tying widget signals to a DialogLogic, and wraps Qt's message box and
 * folder chooser in the program's own answers and strings. In a dialog, control goes from a signal
 * to the logic, which works on a QtForm and may mark it closed; after that call the Qt dialog is
 * ended with the form's result. SetMainWindow supplies the usual parent window and the repaint
 * function, and the code copes with either being absent.
 */
#include "ui/qt/qt_desk.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <algorithm>

#include "ui/qt/qt_form.h"
#include "ui/qt/qt_text.h"
#include "ui/qt/template_dialog.h"

namespace pawlodge {

int QtDesk::RunDialog(const DialogTemplate& layout, DialogLogic& logic) {
    TemplateDialog dialog(layout, DialogParent());
    QtForm form(dialog);
    // After each press or click: the logic may have closed the form.
    auto settle = [&dialog, &form] {
        // QtForm::Close only records the result, so the dialog itself has to be ended here, once
        // the logic has returned.
        if (form.Closed()) {
            dialog.done(form.Result());
        }
    };
    for (const ControlTemplate& control : layout.controls) {
        // The static casts below rely on TemplateDialog having made the widget class that belongs
        // to the control's kind.
        QWidget* widget = dialog.Control(control.id);
        const int id = control.id;
        switch (control.kind) {
            case ControlKind::Button:
                QObject::connect(static_cast<QPushButton*>(widget), &QPushButton::clicked, &dialog,
                                 [&logic, &form, settle, id] {
                                     logic.Press(form, id);
                                     settle();
                                 });
                break;
            case ControlKind::Check:
            case ControlKind::Radio:
                // `clicked` comes from the person only, after the state has changed.
                QObject::connect(static_cast<QAbstractButton*>(widget), &QAbstractButton::clicked,
                                 &dialog, [&logic, &form, settle, id] {
                                     logic.Click(form, id);
                                     settle();
                                 });
                break;
            case ControlKind::List: {
                auto* list = static_cast<QListWidget*>(widget);
                QObject::connect(list, &QListWidget::itemDoubleClicked, &dialog,
                                 [&logic, &form, settle, list, id](QListWidgetItem* item) {
                                     logic.DoubleClick(form, id, list->row(item));
                                     settle();
                                 });
                break;
            }
            default:
                break;
        }
    }
    dialog.onCancel = [&logic, &form, settle] {
        logic.Cancel(form);
        settle();
    };
    // The logic fills in the controls here, after the connections are made and before the dialog
    // is on screen.
    logic.Open(form);
    // A form closed during Open must not reach exec: calling done beforehand would not keep exec
    // from showing the dialog.
    if (form.Closed()) {
        return form.Result();
    }
    // Returns the number that settle passed to done, which is the form's result.
    return dialog.exec();
}

Answer QtDesk::ShowMessage(std::string_view text, std::string_view caption, MessageButtons buttons,
                           MessageIcon icon) {
    QMessageBox box(DialogParent());
    // Left to itself, Qt guesses the format, and text that looks like HTML would be shown as rich
    // text.
    box.setTextFormat(Qt::PlainText);
    box.setText(ToQt(text));
    box.setWindowTitle(ToQt(caption));
    switch (icon) {
        case MessageIcon::None:
            box.setIcon(QMessageBox::NoIcon);
            break;
        case MessageIcon::Exclamation:
            box.setIcon(QMessageBox::Warning);
            break;
        case MessageIcon::Stop:
            box.setIcon(QMessageBox::Critical);
            break;
    }
    switch (buttons) {
        case MessageButtons::Ok:
            box.setStandardButtons(QMessageBox::Ok);
            break;
        case MessageButtons::YesNo:
            box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
            box.setDefaultButton(QMessageBox::Yes);
            break;
        case MessageButtons::OkCancel:
            box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
            box.setDefaultButton(QMessageBox::Ok);
            break;
    }
    switch (box.exec()) {
        case QMessageBox::Yes:
            return Answer::Yes;
        case QMessageBox::No:
            return Answer::No;
        case QMessageBox::Cancel:
            return Answer::Cancel;
        default:
            // A result that is none of the named buttons counts as Cancel if the box offers it,
            // and as Ok otherwise.
            return buttons == MessageButtons::OkCancel ? Answer::Cancel : Answer::Ok;
        case QMessageBox::Ok:
            return Answer::Ok;
    }
}

std::optional<std::string> QtDesk::BrowseForFolder(std::string_view prompt,
                                                   std::string_view startFolder) {
    // Asks again, from the same start folder, until the person cancels or picks a folder that can
    // be kept.
    for (;;) {
        const QString folder =
            QFileDialog::getExistingDirectory(DialogParent(), ToQt(prompt), ToQt(startFolder));
        if (folder.isEmpty()) {
            return std::nullopt;
        }
        // The program keeps paths as Windows-1252 text and the disk names
        // files in UTF-8: only a plain ASCII path means the same folder in both.
        const bool plain = std::ranges::all_of(folder, [](QChar c) { return c.unicode() < 0x80; });
        // For example, é is 0xE9, which is not below 0x80, so a folder called Café is refused.
        if (plain) {
            return folder.toStdString();
        }
        ShowMessage(
            "This program can only keep folders whose full path has plain letters, digits and "
            "punctuation. Please choose another folder.",
            "Choose a Folder", MessageButtons::Ok, MessageIcon::Exclamation);
    }
}

void QtDesk::Repaint() {
    if (repaint_) {
        repaint_();
    }
}

void QtDesk::PumpMessages() {
    // Handles the events that are waiting and returns. Clicks and timers may run their handlers in
    // here, so the calling code can be re-entered.
    QCoreApplication::processEvents();
}

void QtDesk::SetMainWindow(QWidget* window, std::function<void()> repaint) {
    mainWindow_ = window;
    repaint_ = std::move(repaint);
}

QWidget* QtDesk::DialogParent() const {
    // An open modal dialog comes first, so that a message box raised by its logic belongs to it
    // and not to the window behind.
    if (QWidget* modal = QApplication::activeModalWidget()) {
        return modal;
    }
    // The QPointer turns null when the window is destroyed, so no dialog gets a dangling parent.
    if (mainWindow_ != nullptr && mainWindow_->isVisible()) {
        return mainWindow_;
    }
    return QApplication::activeWindow();
}

}  // namespace pawlodge
