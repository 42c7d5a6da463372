#pragma once
// Helpers of the GUI tests: driving modal windows, screenshots.

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QKeyEvent>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <vector>

namespace pawlodge::testing {

using ModalAct = std::function<void(QWidget*)>;

// Calls `run`, which opens modal windows; each new modal window, in the order
// they open, gets the next of `acts`. An act may itself open a nested window.
// A window left open with no act to meet it is closed after a few seconds, so
// a test fails instead of hanging.
template <typename Run>
auto WithModals(Run run, std::vector<ModalAct> acts) {
    std::size_t next = 0;
    QPointer<QWidget> last;
    int idle = 0;
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr) {
            return;
        }
        if (modal != last && next < acts.size()) {
            last = modal;
            idle = 0;
            // Acted on from a fresh event, so that a nested window the act
            // opens is met by this poll too.
            QTimer::singleShot(0, modal, [act = acts[next++], modal] { act(modal); });
        } else if (++idle > 300) {
            idle = 0;
            if (auto* dialog = qobject_cast<QDialog*>(modal)) {
                dialog->done(-99);
            } else {
                modal->close();
            }
        }
    });
    poll.start();
    auto result = run();
    poll.stop();
    return result;
}

// Keeps what a message box says in `told`, then accepts the box.
inline ModalAct ReadAndAccept(QString& told) {
    return [&told](QWidget* box) {
        told = static_cast<QMessageBox*>(box)->text();
        static_cast<QMessageBox*>(box)->accept();
    };
}

// Answers a message box with its default button (its first when it has none).
inline void PressDefault(QMessageBox* box) {
    QAbstractButton* answer = box->defaultButton() != nullptr
                                  ? static_cast<QAbstractButton*>(box->defaultButton())
                                  : box->buttons().value(0);
    answer->click();
}

// Types `text` into `widget` as a keyboard would, one character per key,
// characters beyond ASCII included.
inline void TypeText(QWidget* widget, const QString& text) {
    for (char32_t c : text.toUcs4()) {
        const QString character = QString::fromUcs4(&c, 1);
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, character);
        QApplication::sendEvent(widget, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, character);
        QApplication::sendEvent(widget, &release);
    }
}

// A double click with the left button, as the window system delivers it:
// press, release, double-click, release.
inline void DoubleClickAt(QWidget* widget, QPoint at) {
    const QPointF local(at);
    const QPointF global(widget->mapToGlobal(at));
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease,
                                    QEvent::MouseButtonDblClick, QEvent::MouseButtonRelease}) {
        const bool down = type != QEvent::MouseButtonRelease;
        QMouseEvent event(type, local, global, Qt::LeftButton, down ? Qt::LeftButton : Qt::NoButton,
                          Qt::NoModifier);
        QApplication::sendEvent(widget, &event);
    }
}

// Where screenshots go: <build>/screenshots.
inline QString ScreenshotFolder() {
    const QString folder = QStringLiteral(PAWLODGE_BINARY_DIR "/screenshots");
    QDir().mkpath(folder);
    return folder;
}

}  // namespace pawlodge::testing
