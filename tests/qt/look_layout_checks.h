#pragma once
// What a person at the desk would notice first in a dialog: a window larger
// than the screen, controls on top of one another or outside the window,
// captions cut off, a label that does not stand level with its box, buttons
// of the foot row out of line.

#include <QAbstractButton>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>
#include <QWidget>
#include <algorithm>
#include <cstdlib>
#include <map>
#include <vector>

namespace pawlodge::testing {

// The smallest desk screen the program is made for.
inline constexpr int kDeskScreenWidth = 1280;
inline constexpr int kDeskScreenHeight = 800;

inline QString Where(const QWidget* widget) {
    return widget->objectName();
}

// The dialog's own controls ("ctl<ID>") that the person can see.
inline std::vector<QWidget*> VisibleControls(const QDialog& dialog) {
    std::vector<QWidget*> shown;
    for (QWidget* w : dialog.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (w->objectName().startsWith(QLatin1String("ctl")) && !w->isHidden()) {
            shown.push_back(w);
        }
    }
    return shown;
}

// Every fault found, one line each; empty when the dialog looks right. The
// dialog is shown and laid out.
inline QStringList LayoutFaults(const QDialog& dialog) {
    QStringList faults;
    const QSize size = dialog.size();
    if (size.width() > kDeskScreenWidth || size.height() > kDeskScreenHeight) {
        faults
            << QStringLiteral("%1x%2 does not fit the screen").arg(size.width()).arg(size.height());
    }
    const std::vector<QWidget*> controls = VisibleControls(dialog);
    for (QWidget* w : controls) {
        if (!dialog.rect().contains(w->geometry())) {
            faults << Where(w) + QStringLiteral(" lies outside the window");
        }
        if (auto* label = qobject_cast<QLabel*>(w)) {
            const bool cut = label->wordWrap()
                                 ? label->height() < label->heightForWidth(label->width())
                                 : label->width() < label->sizeHint().width();
            if (cut) {
                faults << Where(w) + QStringLiteral(" cuts its text \"%1\"").arg(label->text());
            }
        } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
            if (button->width() < button->sizeHint().width()) {
                faults << Where(w) + QStringLiteral(" cuts its caption \"%1\"").arg(button->text());
            }
        }
    }
    for (std::size_t i = 0; i < controls.size(); ++i) {
        for (std::size_t j = i + 1; j < controls.size(); ++j) {
            if (controls[i]->geometry().intersects(controls[j]->geometry())) {
                faults << Where(controls[i]) + QStringLiteral(" overlaps ") + Where(controls[j]);
            }
        }
    }
    // A label stands level with the one-line box it names.
    for (QWidget* w : controls) {
        auto* label = qobject_cast<QLabel*>(w);
        if (label == nullptr || qobject_cast<QLineEdit*>(label->buddy()) == nullptr ||
            label->buddy()->isHidden()) {
            continue;
        }
        const int off = label->geometry().center().y() - label->buddy()->geometry().center().y();
        if (std::abs(off) > 3) {
            faults << Where(w) + QStringLiteral(" is %1 pixels off the level of its box").arg(off);
        }
    }
    // The buttons below everything else stand in one row.
    int lowestOther = -1;
    for (QWidget* w : controls) {
        if (qobject_cast<QPushButton*>(w) == nullptr) {
            lowestOther = std::max(lowestOther, w->geometry().bottom());
        }
    }
    std::map<int, int> footRows;  // top: buttons
    for (QWidget* w : controls) {
        if (qobject_cast<QPushButton*>(w) != nullptr && w->y() > lowestOther) {
            ++footRows[w->y()];
        }
    }
    if (footRows.size() > 1) {
        faults << QStringLiteral("the buttons at the foot stand in %1 rows").arg(footRows.size());
    }
    return faults;
}

}  // namespace pawlodge::testing
