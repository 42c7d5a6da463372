// The desk runs a template dialog modally and hands the person's presses,
// clicks and double-clicks to the dialog's logic; entries take only what the
// program can store.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <string>
#include <vector>

#include "qt_test_support.h"
#include "sample_dialogs.h"
#include "ui/qt/qt_desk.h"
#include "ui/qt/qt_text.h"
#include "ui/qt/tab_stop_delegate.h"
#include "ui/qt/text_entry.h"

namespace pawlodge {
namespace {

using testing::ModalAct;
using testing::WithModals;
namespace ids = testing;

// The desk names each widget "ctl" plus its control id, so control 107 is found as "ctl107". A
// missing control is reported with EXPECT_NE because ASSERT_NE cannot be used in a function that
// returns a value.
template <typename T>
T* Find(QWidget* dialog, int id) {
    T* widget = dialog->findChild<T*>(QStringLiteral("ctl%1").arg(id));
    EXPECT_NE(widget, nullptr) << "control " << id;
    return widget;
}

// Push buttons, tick boxes and radio buttons share QAbstractButton, so one helper serves them all.
// click() changes the state and sends the signals as a real click does.
void ClickButton(QWidget* dialog, int id) {
    Find<QAbstractButton>(dialog, id)->click();
}

// Records what the desk calls; each test adds what it needs.
class RecordingLogic : public DialogLogic {
  public:
    // The calls in the order they came. Tests compare the whole list, so a call too many fails as
    // well as a missing one.
    std::vector<std::string> calls;
    std::function<void(Form&)> onOpen;
    std::function<void(Form&, int)> onPress;
    std::function<void(Form&, int)> onClick;
    // Set to false to play a logic that refuses to be cancelled, for instance to keep unsaved
    // input.
    bool cancelCloses = true;

    void Open(Form& form) override {
        calls.push_back("open");
        if (onOpen) {
            onOpen(form);
        }
    }
    void Press(Form& form, int id) override {
        calls.push_back("press " + std::to_string(id));
        if (onPress) {
            onPress(form, id);
        } else {
            // Without its own onPress a test gets the base class's behaviour, in which Cancel
            // closes the dialog with its id and Apply leaves it open.
            DialogLogic::Press(form, id);
        }
    }
    void Click(Form& form, int id) override {
        // The tick is read at the moment of the call, so the log shows whether the desk calls
        // before or after the widget has changed.
        calls.push_back("click " + std::to_string(id) + (form.IsTicked(id) ? " on" : " off"));
        if (onClick) {
            onClick(form, id);
        }
    }
    void DoubleClick(Form& form, int id, int line) override {
        calls.push_back("dblclick " + std::to_string(id) + " " + std::to_string(line));
        form.Close(100 + line);
    }
    void Cancel(Form& form) override {
        calls.push_back("cancel");
        if (cancelCloses) {
            form.Close(kIdCancel);
        }
    }
};

// Runs the sample form and returns the result it was closed with. RunDialog does not return while
// the dialog is open, so the person's actions must be handed over beforehand, one for each modal
// window in the order they open.
int RunSample(QtDesk& desk, DialogLogic& logic, std::vector<ModalAct> acts) {
    const DialogTemplate layout = testing::SampleForm();
    return WithModals([&] { return desk.RunDialog(layout, logic); }, std::move(acts));
}

TEST(QtDeskDialog, OpenFillsTheWidgetsAndOkReadsWhatWasTyped) {
    QtDesk desk;
    RecordingLogic logic;
    std::string typed;
    logic.onOpen = [](Form& form) {
        form.SetText(ids::kName, "Smith");
        // The program's texts are Windows-1252 bytes, where A3 is the pound sign. The desk must
        // turn them into Unicode, which the window title is checked for below.
        form.SetTitle("Client \xA3");  // pound sign
    };
    logic.onPress = [&typed](Form& form, int id) {
        // The text is read inside the press, while the dialog and its widgets still exist.
        typed = form.Text(ids::kName);
        form.Close(id);
    };
    QString shownName;
    QString shownTitle;
    const int result = RunSample(desk, logic, {[&](QWidget* dialog) {
                                     auto* name = Find<QLineEdit>(dialog, ids::kName);
                                     shownName = name->text();
                                     shownTitle = dialog->windowTitle();
                                     name->setFocus();
                                     // The cursor stands at the end of the text the program put
                                     // in, so the typed letters follow "Smith".
                                     QTest::keyClicks(name, "-Jon");
                                     ClickButton(dialog, kIdOk);
                                 }});
    EXPECT_EQ(result, kIdOk);
    EXPECT_EQ(shownName, QStringLiteral("Smith"));
    EXPECT_EQ(shownTitle, QStringLiteral("Client £"));
    EXPECT_EQ(typed, "Smith-Jon");
    EXPECT_EQ(logic.calls, (std::vector<std::string>{"open", "press 1"}));
}

TEST(QtDeskDialog, APressThatDoesNotCloseLeavesTheDialogOpen) {
    QtDesk desk;
    RecordingLogic logic;
    const int result = RunSample(desk, logic, {[](QWidget* dialog) {
                                     // The press is logged as 130 but does not close the dialog.
                                     // The Cancel press after it is needed to end the modal run.
                                     ClickButton(dialog, ids::kApply);
                                     EXPECT_TRUE(dialog->isVisible());
                                     ClickButton(dialog, kIdCancel);
                                 }});
    EXPECT_EQ(result, kIdCancel);
    EXPECT_EQ(logic.calls, (std::vector<std::string>{"open", "press 130", "press 2"}));
}

TEST(QtDeskDialog, EscapeAndTheCloseBoxAskTheLogicToCancel) {
    // Both ways of leaving must arrive as Cancel, not as a press of id 2 as the Cancel button
    // does.
    for (const bool closeBox : {false, true}) {
        QtDesk desk;
        RecordingLogic logic;
        logic.cancelCloses = false;
        bool stayedOpen = false;
        const int result = RunSample(desk, logic, {[&](QWidget* dialog) {
                                         // The first time the logic refuses: the dialog stays.
                                         if (closeBox) {
                                             dialog->close();
                                         } else {
                                             QTest::keyClick(dialog, Qt::Key_Escape);
                                         }
                                         // Read before the logic is allowed to close, so it shows
                                         // what the refused attempt did.
                                         stayedOpen = dialog->isVisible();
                                         // Without this the second attempt would be refused too
                                         // and RunDialog would not return.
                                         logic.cancelCloses = true;
                                         dialog->close();
                                     }});
        EXPECT_TRUE(stayedOpen) << closeBox;
        EXPECT_EQ(result, kIdCancel) << closeBox;
        EXPECT_EQ(logic.calls, (std::vector<std::string>{"open", "cancel", "cancel"})) << closeBox;
    }
}

TEST(QtDeskDialog, ClicksArriveAfterTheStateChangedAndRadiosExcludeWithinTheirGroup) {
    QtDesk desk;
    RecordingLogic logic;
    logic.onOpen = [](Form& form) {
        // Ticks set by the program are not clicks: the expected log below has none for these two.
        form.SetTicked(ids::kRadioA1, true);
        form.SetTicked(ids::kRadioB1, true);
    };
    std::vector<bool> states;
    logic.onPress = [&states](Form& form, int id) {
        for (int radio : {ids::kRadioA1, ids::kRadioA2, ids::kRadioB1, ids::kRadioB2}) {
            states.push_back(form.IsTicked(radio));
        }
        // Qt does not let the ticked button of an exclusive group be unticked directly, so the
        // desk has to make this work for the program.
        form.SetTicked(ids::kRadioB1, false);  // the program may clear a whole group
        states.push_back(form.IsTicked(ids::kRadioB1));
        form.Close(id);
    };
    RunSample(desk, logic, {[](QWidget* dialog) {
                  ClickButton(dialog, ids::kTicked);
                  ClickButton(dialog, ids::kTicked);
                  ClickButton(dialog, ids::kRadioA2);
                  ClickButton(dialog, kIdOk);
              }});
    // Switching to the second radio logs one click for the button that goes on and none for the
    // one that goes off.
    EXPECT_EQ(logic.calls, (std::vector<std::string>{"open", "click 107 on", "click 107 off",
                                                     "click 111 on", "press 1"}));
    // Group A has moved to its second button while group B kept its first. The last value is B's
    // first button after the program cleared it.
    EXPECT_EQ(states, (std::vector<bool>{false, true, true, false, false}));
}

TEST(QtDeskDialog, DoubleClickOnALineTellsTheLogicWhichLine) {
    QtDesk desk;
    RecordingLogic logic;
    logic.onOpen = [](Form& form) {
        form.SetLines(ids::kList, {"Abbot\tTom", "Baker\tJim"});
        // Added after SetLines, so this line goes to the end and gets index 2.
        form.AddLine(ids::kList, "Carter\tAnn");
    };
    const int result = RunSample(desk, logic, {[](QWidget* dialog) {
                                     auto* list = Find<QListWidget>(dialog, ids::kList);
                                     // Lets Qt finish laying out the list, so that the line's
                                     // rectangle is known before it is used.
                                     QCoreApplication::processEvents();
                                     const QRect line = list->visualItemRect(list->item(2));
                                     // The viewport receives the mouse events of a list, and
                                     // visualItemRect gives its rectangle in the viewport's
                                     // coordinates.
                                     testing::DoubleClickAt(list->viewport(), line.center());
                                 }});
    EXPECT_EQ(result, 102);
    EXPECT_EQ(logic.calls.back(), "dblclick 120 2");
}

TEST(QtDeskDialog, ListLinesSelectionAndTexts) {
    QtDesk desk;
    RecordingLogic logic;
    std::vector<std::string> lines;
    int before = 0;
    int after = 0;
    std::string memo;
    logic.onOpen = [&](Form& form) {
        // The byte 80 is the euro sign in Windows-1252. It becomes Unicode in the widget and must
        // come back as the same byte.
        form.SetLines(ids::kList, {"one", "two \x80"});
        // Filling a list selects nothing, which reads as -1. Setting -1 further down takes the
        // selection away again.
        before = form.Selection(ids::kList);
        form.SetSelection(ids::kList, 1);
        after = form.Selection(ids::kList);
        lines = form.Lines(ids::kList);
        // Qt ends the lines of a memo with LF alone, so the desk must give the CR back when the
        // text is read.
        form.SetText(ids::kNotes, "a\r\nb");
        memo = form.Text(ids::kNotes);
        form.SetSelection(ids::kList, -1);
        EXPECT_EQ(form.Selection(ids::kList), -1);
        form.Close(7);
    };
    // Closed in its open step: the dialog never shows.
    EXPECT_EQ(RunSample(desk, logic, {}), 7);
    EXPECT_EQ(before, -1);
    EXPECT_EQ(after, 1);
    EXPECT_EQ(lines, (std::vector<std::string>{"one", "two \x80"}));
    EXPECT_EQ(memo, "a\r\nb");
}

TEST(QtDeskDialog, ShowHideEnableAndTheTemplateStates) {
    QtDesk desk;
    RecordingLogic logic;
    logic.onOpen = [](Form& form) {
        // The open step runs before the dialog is on screen, when Qt reports its widgets as not
        // visible. IsShown must therefore tell what was asked for each control, or kName would
        // read as hidden here.
        EXPECT_FALSE(form.IsShown(ids::kHidden));
        EXPECT_FALSE(form.IsEnabled(ids::kDisabled));
        EXPECT_TRUE(form.IsShown(ids::kName));
        form.Show(ids::kHidden, true);
        form.Enable(ids::kDisabled, true);
        form.Show(ids::kName, false);
        EXPECT_TRUE(form.IsShown(ids::kHidden));
        EXPECT_TRUE(form.IsEnabled(ids::kDisabled));
        EXPECT_FALSE(form.IsShown(ids::kName));
        // The program gets the label as it is stored, with both ampersands, although a doubled
        // ampersand in a label stands for a single one on screen.
        EXPECT_EQ(form.Text(ids::kShortLabel), "Cats && Dogs");
        EXPECT_EQ(form.Text(ids::kReadOnly), "read only");
        EXPECT_EQ(form.TemplateId(), 9001);
        EXPECT_EQ(form.Title(), "Sample \x80 Form");
        // Unknown ids are quietly nothing.
        EXPECT_EQ(form.Text(4242), "");
        // An id that the template lacks reads as an empty text and as not shown, so the logic can
        // ask without a check of its own.
        EXPECT_FALSE(form.IsShown(4242));
        form.Close(1);
    };
    EXPECT_EQ(RunSample(desk, logic, {}), 1);
}

TEST(QtDeskDialog, NestedMessageBoxFromAPress) {
    QtDesk desk;
    RecordingLogic logic;
    // Starts as an answer the box does not offer, so No can come only from the button pressed.
    Answer answer = Answer::Ok;
    logic.onPress = [&](Form& form, int id) {
        // The box opens while the dialog is still handling the press, so the dialog waits behind
        // it and closes only after the answer.
        answer = desk.ShowMessage("Really?", "Question", MessageButtons::YesNo);
        form.Close(id);
    };
    QString text;
    // The first action goes to the dialog and the second to the message box it brings up.
    RunSample(desk, logic,
              {[](QWidget* dialog) { ClickButton(dialog, kIdOk); },
               [&text](QWidget* box) {
                   auto* message = qobject_cast<QMessageBox*>(box);
                   ASSERT_NE(message, nullptr);
                   text = message->text();
                   message->button(QMessageBox::No)->click();
               }});
    EXPECT_EQ(text, QStringLiteral("Really?"));
    EXPECT_EQ(answer, Answer::No);
}

TEST(QtDeskMessage, ButtonsIconsAndAnswers) {
    // Escape must give the answer that does no more than close the box: Ok when that is the single
    // button, Cancel when there is one.
    const struct {
        MessageButtons buttons;
        MessageIcon icon;
        QMessageBox::Icon shownIcon;
        QMessageBox::StandardButton pressed;  // NoButton: Escape
        Answer answer;
    } cases[] = {
        {MessageButtons::Ok, MessageIcon::None, QMessageBox::NoIcon, QMessageBox::Ok, Answer::Ok},
        {MessageButtons::Ok, MessageIcon::Exclamation, QMessageBox::Warning, QMessageBox::NoButton,
         Answer::Ok},
        {MessageButtons::YesNo, MessageIcon::Stop, QMessageBox::Critical, QMessageBox::Yes,
         Answer::Yes},
        {MessageButtons::YesNo, MessageIcon::None, QMessageBox::NoIcon, QMessageBox::No,
         Answer::No},
        {MessageButtons::OkCancel, MessageIcon::None, QMessageBox::NoIcon, QMessageBox::Ok,
         Answer::Ok},
        {MessageButtons::OkCancel, MessageIcon::None, QMessageBox::NoIcon, QMessageBox::NoButton,
         Answer::Cancel},
    };
    int n = 0;
    for (const auto& c : cases) {
        QtDesk desk;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        QString caption;
        const Answer answer = WithModals(
            [&] {
                // The tags in the text would be taken as rich text if the box guessed the format,
                // so the desk must set plain text. The caption ends in a euro sign to check its
                // conversion.
                return desk.ShowMessage("Text <b>not bold</b>", "Caption \x80", c.buttons, c.icon);
            },
            {[&](QWidget* widget) {
                auto* box = qobject_cast<QMessageBox*>(widget);
                ASSERT_NE(box, nullptr);
                icon = box->icon();
                caption = box->windowTitle();
                EXPECT_EQ(box->textFormat(), Qt::PlainText);
                if (c.pressed == QMessageBox::NoButton) {
                    QTest::keyClick(box, Qt::Key_Escape);
                } else {
                    box->button(c.pressed)->click();
                }
            }});
        // The cases have no names, so a failure is told apart by its number, counted from 0.
        EXPECT_EQ(answer, c.answer) << "case " << n;
        EXPECT_EQ(icon, c.shownIcon) << "case " << n;
        EXPECT_EQ(caption, QStringLiteral("Caption €")) << "case " << n;
        ++n;
    }
}

TEST(EntryRules, EditsRefuseCharactersWindows1252CannotHold) {
    QLineEdit edit;
    // A limit of 0 means no limit, so this test sees the character rule alone.
    edit.setValidator(new EntryValidator(&edit, 0));
    // The e acute and the euro sign exist in Windows-1252. The Polish l, the Chinese character and
    // the emoji do not, and each is dropped while the typing around it goes on.
    testing::TypeText(&edit, QStringLiteral("Caf\u00e9 \u20ac5 \u0142\u4e2d\U0001F431!"));
    EXPECT_EQ(edit.text(), QStringLiteral("Caf\u00e9 \u20ac5 !"));
    // The literal is split after \x80 because a hex escape takes in the hex digits that follow it,
    // so the 5 would become part of the same character.
    EXPECT_EQ(FromQt(edit.text()),
              "Caf\xe9 \x80"
              "5 !");
}

TEST(EntryRules, LimitStopsTypingButNotTheProgram) {
    QLineEdit edit;
    edit.setValidator(new EntryValidator(&edit, 5));
    QTest::keyClicks(&edit, "abcdefgh");
    EXPECT_EQ(edit.text(), QStringLiteral("abcde"));
    // A longer text the program puts in stays whole, and may be shortened.
    edit.setText("0123456789");
    // The ten characters are over the limit of 5, and so are the nine that remain. The edit is
    // still accepted because it makes the text shorter.
    QTest::keyClick(&edit, Qt::Key_Backspace);
    EXPECT_EQ(edit.text(), QStringLiteral("012345678"));
    // This would make a text that is already too long longer still, so it is refused and the nine
    // characters stay.
    QTest::keyClicks(&edit, "x");
    EXPECT_EQ(edit.text(), QStringLiteral("012345678"));
}

TEST(EntryRules, MemoCountsLineBreaksAsTwoAndRefusesOtherCharacters) {
    MemoEdit memo(6);
    QTest::keyClicks(&memo, "ab");
    QTest::keyClick(&memo, Qt::Key_Return);
    // "ab" takes 2 and the line break 2, which leaves room for c and d out of the limit of 6. The
    // refused characters use up no room, and e and f no longer fit.
    testing::TypeText(&memo, QStringLiteral("c\u0142\U0001F431def"));
    EXPECT_EQ(memo.toPlainText(), QStringLiteral("ab\ncd"));
    // The widget's text has five characters because Qt keeps the break as one LF. The stored
    // length counts it as CR and LF, which gives 6.
    EXPECT_EQ(MemoEdit::StoredLength(memo.toPlainText()), 6);
    // At the limit, keys that type nothing still work.
    QTest::keyClick(&memo, Qt::Key_Backspace);
    EXPECT_EQ(memo.toPlainText(), QStringLiteral("ab\nc"));
}

TEST(TabStops, FieldsStartAtTheirStops) {
    // One dialog unit of 2 pixels, so the stops are easy to read.
    TabStopDelegate delegate(2.0, nullptr);
    // Stops are in dialog units, offsets and results in pixels, so a stop of 20 lies at 40. With
    // stops 40 and 90 the places are 80 and 180, and after those the last interval of 50 units
    // repeats: from 200 the next is 180 + 100 = 280.
    const struct {
        std::vector<int> stops;
        int offset;
        int next;
    } cases[] = {
        {{}, 0, 64},                                // every 32 units by default
        {{}, 64, 128},                              // a field that ends on a stop goes to the next
        {{20}, 10, 40},                             // one stop: every 20 units
        {{20}, 45, 80},      {{40, 90}, 5, 80},     // several: each in turn
        {{40, 90}, 80, 180}, {{40, 90}, 200, 280},  // past the last: at the last interval
    };
    for (const auto& c : cases) {
        // One delegate serves all the cases, so SetStops must replace the earlier stops and not
        // add to them.
        delegate.SetStops(c.stops);
        EXPECT_EQ(delegate.NextStop(c.offset), c.next)
            << "stops " << c.stops.size() << " offset " << c.offset;
    }
}

}  // namespace
}  // namespace pawlodge
