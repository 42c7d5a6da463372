#pragma once
// Entry widgets that take only what the program can store: characters
// Windows-1252 can hold, up to the control's limit. A refused entry beeps; the
// text in the box is never changed behind the person's back.

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QValidator>

namespace pawlodge {

// For a QLineEdit. The limit stops typing, not the program: a longer text the
// program puts in the box stays whole, and may be shortened but not lengthened.
class EntryValidator : public QValidator {
    Q_OBJECT
  public:
    EntryValidator(QLineEdit* edit, int limit);
    State validate(QString& input, int& pos) const override;

  private:
    int limit_;
    // The length of the text as it last stood in the box; the box already
    // holds the new text while it is being validated.
    int lastLength_ = 0;
};

// A multi-line edit whose text counts each line break as two characters (the
// CR LF the program stores) against its limit.
class MemoEdit : public QPlainTextEdit {
    Q_OBJECT
  public:
    MemoEdit(int limit, QWidget* parent = nullptr);
    int limit() const { return limit_; }

    // Characters the program would store for `text` (line breaks as CR LF).
    static int StoredLength(const QString& text);

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void insertFromMimeData(const QMimeData* source) override;

  private:
    // How many stored characters may still be added in place of the selection.
    int Room() const;
    bool Accepts(const QString& inserted) const;

    int limit_;
};

}  // namespace pawlodge
