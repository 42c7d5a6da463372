// Every dialog template of the program builds into widgets with its ids,
// texts, limits and states; each is photographed for a person to look at.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTest>
#include <QTextCursor>
#include <algorithm>
#include <map>
#include <set>
#include <string>

#include "qt_test_support.h"
#include "sample_dialogs.h"
#include "ui/desk.h"
#include "ui/qt/qt_text.h"
#include "ui/qt/template_dialog.h"
#include "ui/qt/text_entry.h"

namespace pawlodge {
namespace {

std::string Describe(const DialogTemplate& d, const ControlTemplate& c) {
    return "dialog " + std::to_string(d.id) + " control " + std::to_string(c.id);
}

// Fills the box to just under its limit, types a few characters more, and
// reads back how long the text became.
qsizetype TypedLength(QWidget* widget, int limit) {
    // The start leaves room for two more characters, so five keystrokes must overrun the limit.
    // With a limit of 10, eight x's are set and only "ab" fits, giving 10; a box that ignored its
    // limit would give 13. For a limit of 1 the start is clamped to an empty string.
    const QString start(std::max(0, limit - 2), QLatin1Char('x'));
    if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
        edit->setText(start);
        edit->end(false);
        QTest::keyClicks(edit, "abcde");
        return edit->text().size();
    }
    // The cast is unchecked: a widget that is not a QLineEdit must be a MemoEdit, which
    // CheckControls asserts before it calls here.
    auto* memo = static_cast<MemoEdit*>(widget);
    memo->setPlainText(start);
    memo->moveCursor(QTextCursor::End);
    QTest::keyClicks(memo, "abcde");
    return memo->toPlainText().size();
}

// Builds the dialog without showing it and compares each control with its template entry. A failed
// ASSERT leaves this function only, so the rest of that template goes unchecked while the caller's
// loop goes on to the next template.
void CheckControls(const DialogTemplate& layout) {
    TemplateDialog dialog(layout, nullptr);
    EXPECT_EQ(dialog.windowTitle(), ToQt(layout.title)) << layout.id;
    // Several controls may share an id (the fixed texts often do): the n-th
    // control of an id is the n-th widget of that name.
    std::map<int, int> seen;
    for (const ControlTemplate& c : layout.controls) {
        const std::string what = Describe(layout, c);
        // Searching direct children only keeps out widgets nested inside other controls. The list
        // comes in child order, and the pairing below relies on that order matching the
        // template's.
        const QList<QWidget*> named = dialog.findChildren<QWidget*>(
            QStringLiteral("ctl%1").arg(c.id), Qt::FindDirectChildrenOnly);
        // The count is read before it is raised: three controls sharing an id get n = 0, 1 and 2,
        // and each is compared with its own widget.
        const int n = seen[c.id]++;
        ASSERT_LT(n, named.size()) << what;
        QWidget* widget = named[n];
        // The dialog is not shown here, so isVisible() would be false for every control.
        // isHidden() is true only for a control that was itself hidden.
        EXPECT_EQ(!widget->isHidden(), c.visible) << what;
        EXPECT_EQ(widget->isEnabled(), c.enabled) << what;
        const QString text = ToQt(c.text);
        switch (c.kind) {
            case ControlKind::Label: {
                auto* label = qobject_cast<QLabel*>(widget);
                ASSERT_NE(label, nullptr) << what;
                // The template's raw text is read from a property, because a label's caption can
                // differ from it in its ampersands.
                EXPECT_EQ(label->property("windowsText").toString(), text) << what;
                // QLabel's default format guesses from the content, so text that looks like markup
                // would be drawn as rich text.
                EXPECT_EQ(label->textFormat(), Qt::PlainText) << what;
                break;
            }
            case ControlKind::Edit:
            case ControlKind::Memo: {
                const bool memo = c.kind == ControlKind::Memo;
                // Must come before the static_casts below, which rely on the type proved here.
                ASSERT_TRUE(memo ? qobject_cast<MemoEdit*>(widget) != nullptr
                                 : qobject_cast<QLineEdit*>(widget) != nullptr)
                    << what;
                if (memo) {
                    auto* box = static_cast<MemoEdit*>(widget);
                    EXPECT_EQ(box->isReadOnly(), c.readOnly) << what;
                    EXPECT_EQ(MultiLineFromQt(box->toPlainText()), c.text) << what;
                } else {
                    auto* box = static_cast<QLineEdit*>(widget);
                    EXPECT_EQ(box->isReadOnly(), c.readOnly) << what;
                    EXPECT_EQ(box->text(), text) << what;
                }
                // Keystrokes change nothing in a read-only or disabled box, and a limit of 0 gives
                // no length to test. This check stays after the text comparison because
                // TypedLength overwrites the contents.
                if (c.limit > 0 && !c.readOnly && c.enabled) {
                    EXPECT_EQ(TypedLength(widget, c.limit), c.limit) << what;
                }
                break;
            }
            case ControlKind::Button:
            case ControlKind::Check:
            case ControlKind::Radio: {
                auto* button = qobject_cast<QAbstractButton*>(widget);
                ASSERT_NE(button, nullptr) << what;
                EXPECT_EQ(button->text(), text) << what;
                if (c.kind == ControlKind::Button) {
                    EXPECT_NE(qobject_cast<QPushButton*>(widget), nullptr) << what;
                } else if (c.kind == ControlKind::Check) {
                    EXPECT_NE(qobject_cast<QCheckBox*>(widget), nullptr) << what;
                } else {
                    // These two are asserted, not just expected, because the lines after them
                    // dereference the group.
                    ASSERT_NE(qobject_cast<QRadioButton*>(widget), nullptr) << what;
                    ASSERT_NE(button->group(), nullptr) << what;
                    EXPECT_EQ(button->group(), dialog.RadioGroup(c.group)) << what;
                    EXPECT_TRUE(button->group()->exclusive()) << what;
                }
                break;
            }
            case ControlKind::List:
                EXPECT_NE(qobject_cast<QListWidget*>(widget), nullptr) << what;
                break;
        }
    }
}

void Photograph(const DialogTemplate& layout, const QString& name) {
    TemplateDialog dialog(layout, nullptr);
    dialog.show();
    // Lets the pending show and layout events run, so that the size and the picture are those of
    // the laid-out dialog.
    QCoreApplication::processEvents();
    const QSize size = dialog.size();
    // A dialog must fit on an ordinary screen.
    EXPECT_LE(size.width(), 1280) << layout.id;
    EXPECT_LE(size.height(), 960) << layout.id;
    const QString file = testing::ScreenshotFolder() + QLatin1Char('/') + name;
    EXPECT_TRUE(dialog.grab().save(file)) << file.toStdString();
    dialog.hide();
}

TEST(DialogTemplates, EveryTemplateBuildsItsControls) {
    for (const DialogTemplate& layout : AllDialogTemplates()) {
        CheckControls(layout);
    }
}

TEST(DialogTemplates, TemplateIdsAreUnique) {
    std::set<int> seen;
    for (const DialogTemplate& layout : AllDialogTemplates()) {
        // insert() reports false in .second when the id is already in the set. The photographs are
        // named by id too, so a repeated id would overwrite an earlier picture.
        EXPECT_TRUE(seen.insert(layout.id).second) << "dialog id " << layout.id << " twice";
    }
}

TEST(DialogTemplates, EveryTemplateIsPhotographed) {
    for (const DialogTemplate& layout : AllDialogTemplates()) {
        Photograph(layout, QStringLiteral("dialog-%1.png").arg(layout.id));
    }
}

TEST(DialogTemplates, SampleOfEveryKindBuilds) {
    CheckControls(testing::SampleForm());
    Photograph(testing::SampleForm(), QStringLiteral("sample-form.png"));
}

TEST(DialogTemplates, ListFieldsLineUpAtTheirTabStops) {
    TemplateDialog dialog(testing::SampleForm(), nullptr);
    auto* list = static_cast<QListWidget*>(dialog.Control(testing::kList));
    list->addItems(
        {"Abbot\tTom\tTibbles", "Baker-Smythe Longname\tJim\tWhiskers", "Carter\tAnn\tFelix"});
    // The selection falls on the middle line; rows 0 and 2, which are measured below, stay free of
    // a highlight that might count as ink.
    list->setCurrentRow(1);
    dialog.show();
    QCoreApplication::processEvents();
    // The viewport is grabbed, not the whole list, because visualItemRect() gives viewport
    // coordinates and these are used directly as pixel positions in the picture.
    const QImage shot = list->viewport()->grab().toImage();
    EXPECT_TRUE(shot.save(testing::ScreenshotFolder() + QStringLiteral("/sample-list.png")));
    // Where each field of a line starts: ink after a blank gap wider than
    // the space between letters.
    auto fieldStarts = [&](int row) {
        const QRect line = list->visualItemRect(list->item(row));
        std::vector<int> starts;
        // Starts large so that the first ink of the line counts as a field start. Later, a gap of
        // 3 blank columns between letters is passed over, while one of 20 begins a new field.
        int blank = 1000;
        for (int x = 0; x < shot.width(); ++x) {
            bool ink = false;
            for (int y = line.top(); y <= line.bottom() && !ink; ++y) {
                // Only dark pixels count, so pale backgrounds and the faint edges of smoothed
                // letters are taken as blank.
                ink = qGray(shot.pixel(x, y)) < 80;
            }
            if (ink && blank >= 8) {
                starts.push_back(x);
            }
            blank = ink ? 0 : blank + 1;
        }
        return starts;
    };
    const std::vector<int> first = fieldStarts(0);
    const std::vector<int> third = fieldStarts(2);
    // Both sizes are asserted because the code below indexes into the two vectors.
    ASSERT_EQ(first.size(), 3u);
    ASSERT_EQ(third.size(), 3u);
    for (std::size_t i = 0; i < first.size(); ++i) {
        EXPECT_NEAR(first[i], third[i], 2) << "field " << i;  // letters' own side bearings
    }
    // The second field starts 40 dialog units after the first.
    EXPECT_NEAR(first[1] - first[0], 40 * dialog.Units().x, 2.0);
}

TEST(DialogTemplates, LongLabelsWrapAndShortOnesDoNot) {
    TemplateDialog dialog(testing::SampleForm(), nullptr);
    EXPECT_TRUE(dialog.findChild<QLabel*>("ctl101")->wordWrap());
    EXPECT_FALSE(dialog.findChild<QLabel*>("ctl102")->wordWrap());
}

TEST(DialogTemplates, LabelBesideAnEntryNamesIt) {
    TemplateDialog dialog(testing::SampleForm(), nullptr);
    auto* name = dialog.findChild<QLabel*>("ctl102");
    // QLabel treats "&" as a shortcut mark only when it has a buddy, so the raw "&Name" expected
    // below depends on this link.
    EXPECT_EQ(name->buddy(), dialog.Control(testing::kName));
    EXPECT_EQ(name->text(), QStringLiteral("&Name"));  // shown as an underlined N
}

TEST(DialogTemplates, ButtonRowKeepsTemplateOrderAndOkIsDefault) {
    TemplateDialog dialog(testing::SampleForm(), nullptr);
    dialog.show();
    // The positions compared below are settled only once the layout has run.
    QCoreApplication::processEvents();
    QWidget* apply = dialog.Control(testing::kApply);
    QWidget* ok = dialog.Control(kIdOk);
    QWidget* cancel = dialog.Control(kIdCancel);
    EXPECT_EQ(apply->y(), ok->y());
    EXPECT_EQ(ok->y(), cancel->y());
    EXPECT_LT(apply->x(), ok->x());
    EXPECT_LT(ok->x(), cancel->x());
    EXPECT_TRUE(static_cast<QPushButton*>(ok)->isDefault());
    // Controls above the buttons stay above them.
    EXPECT_LT(dialog.Control(testing::kList)->y(), ok->y());
}

TEST(DialogTemplates, HiddenControlKeepsItsPlace) {
    TemplateDialog dialog(testing::SampleForm(), nullptr);
    dialog.show();
    QCoreApplication::processEvents();
    const QSize before = dialog.size();
    const QPoint okAt = dialog.Control(kIdOk)->pos();
    // A layout normally gives a hidden widget's space to its neighbours. The events are processed
    // again afterwards so that any such shift would have happened before the comparison.
    dialog.Control(testing::kList)->hide();
    QCoreApplication::processEvents();
    EXPECT_EQ(dialog.size(), before);
    EXPECT_EQ(dialog.Control(kIdOk)->pos(), okAt);
}

TEST(DialogTemplates, LabelCaptionsShowAmpersandsAsWindowsDoes) {
    // Covers a single mark, which is dropped, a doubled one, which becomes one "&", text without
    // marks, and a trailing "&" with no letter after it, which is kept.
    const struct {
        const char* text;
        const char* shown;
    } cases[] = {
        {"&Name", "Name"},
        {"Cats && Dogs", "Cats & Dogs"},
        {"No marks", "No marks"},
        {"Ends with &", "Ends with &"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(LabelCaption(QString::fromUtf8(c.text)), QString::fromUtf8(c.shown)) << c.text;
    }
}

}  // namespace
}  // namespace pawlodge
