/*
 * Checks what a person enters against Windows-1252 and a length limit, where zero or less means no
 * limit. The validator does it for one-line boxes. The memo asks Accepts from its key, input
 * method and paste handlers, and Accepts compares the stored length of the new text with Room.
 */
#include "ui/qt/text_entry.h"

#include <QApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QTextCursor>
#include <limits>

#include "ui/qt/qt_text.h"

namespace pawlodge {

EntryValidator::EntryValidator(QLineEdit* edit, int limit)
    : QValidator(edit), limit_(limit), lastLength_(static_cast<int>(edit->text().size())) {
    connect(edit, &QLineEdit::textChanged, this,
            [this](const QString& text) { lastLength_ = static_cast<int>(text.size()); });
}

QValidator::State EntryValidator::validate(QString& input, int& /*pos*/) const {
    // Only growth is held to the limit: with limit 10 and 15 characters set by the program,
    // cutting to 14 passes and 16 is refused.
    const bool grows = input.size() > lastLength_;
    if (!FitsCp1252(input) || (limit_ > 0 && grows && input.size() > limit_)) {
        QApplication::beep();
        return Invalid;
    }
    return Acceptable;
}

MemoEdit::MemoEdit(int limit, QWidget* parent) : QPlainTextEdit(parent), limit_(limit) {
    setTabChangesFocus(true);
}

int MemoEdit::StoredLength(const QString& text) {
    return static_cast<int>(text.size() + text.count(QLatin1Char('\n')));
}

int MemoEdit::Room() const {
    if (limit_ <= 0) {
        return std::numeric_limits<int>::max();
    }
    const QString selected = textCursor().selectedText().replace(QChar::ParagraphSeparator, '\n');
    // Inserting replaces the selection, so its length counts as free: with limit 10, "ab\ncd"
    // stored as 6 and "b\n" selected as 3 leave 7.
    return limit_ - StoredLength(toPlainText()) + StoredLength(selected);
}

bool MemoEdit::Accepts(const QString& inserted) const {
    return FitsCp1252(inserted) && StoredLength(inserted) <= Room();
}

void MemoEdit::keyPressEvent(QKeyEvent* event) {
    QString inserted = event->text();
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        inserted = QStringLiteral("\n");
    }
    // Control keys (backspace, delete, escape) carry control characters and type nothing.
    const bool typesText =
        inserted == "\n" || (!inserted.isEmpty() && inserted.at(0).unicode() >= 0x20 &&
                             inserted.at(0).unicode() != 0x7f);
    if (typesText && !isReadOnly() && !Accepts(inserted)) {
        QApplication::beep();
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

void MemoEdit::inputMethodEvent(QInputMethodEvent* event) {
    if (!event->commitString().isEmpty() && !Accepts(event->commitString())) {
        QApplication::beep();
        // Only the commit is dropped; the event still goes on, so the widget can update its
        // composition.
        event->setCommitString(QString());
    }
    QPlainTextEdit::inputMethodEvent(event);
}

void MemoEdit::insertFromMimeData(const QMimeData* source) {
    QString text = source->text();
    // CR LF goes first; the other way round it would become two line breaks.
    text.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(QLatin1Char('\r'), '\n');
    // As in the one-line edits: a paste that does not fit whole is refused whole.
    if (!Accepts(text)) {
        QApplication::beep();
        return;
    }
    textCursor().insertText(text);
}

}  // namespace pawlodge
