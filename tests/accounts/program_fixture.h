/*
 * Lets a test drive dialogs without a screen. The test queues scripts on the desk and then calls
 * the program code; each dialog that stays open after its logic starts takes the front script,
 * which must leave it closed. Unexpected events are collected as fault texts while the program
 * runs on, so a test has to call ExpectNoFaults afterwards to turn them, and any scripts left
 * over, into failures.
 */
#pragma once
// A program on an in-memory data folder with a desk that runs each dialog's
// logic on a robot form and lets the test act in it, for the tests of the
// tariff dialogs and the account files.

#include <gtest/gtest.h>
#include <unistd.h>

#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/state/program.h"
#include "tests/store/memory_file_system.h"
#include "ui/robot/robot_form.h"

namespace pawlodge::testing {

// What a test does inside an open dialog.
class DialogActions {
  public:
    // Keeps references to a form that lives only as long as RunDialog, so a script must not store
    // this object for later.
    DialogActions(robot::RobotForm& form, DialogLogic& logic) : form_(form), logic_(logic) {}

    void Set(int id, std::string_view text) { form_.SetText(id, text); }
    void Tick(int id) { Click(id, true); }
    void Untick(int id) { Click(id, false); }
    void Press(int id) { logic_.Press(form_, id); }
    void Cancel() { logic_.Cancel(form_); }
    std::string Text(int id) const { return form_.Text(id); }
    bool Ticked(int id) const { return form_.IsTicked(id); }
    bool Closed() const { return form_.Closed(); }

  private:
    // The form is changed before the logic hears of the click, so a handler that reads the box
    // sees its new state.
    void Click(int id, bool ticked) {
        form_.SetTicked(id, ticked);
        logic_.Click(form_, id);
    }

    robot::RobotForm& form_;
    DialogLogic& logic_;
};

struct ShownMessage {
    std::string text;
    std::string caption;
    MessageButtons buttons = MessageButtons::Ok;
    MessageIcon icon = MessageIcon::None;
};

class FakeDesk : public Desk {
  public:
    // Each dialog the program opens takes the next script, in order.
    std::deque<std::function<void(DialogActions&)>> dialogs;
    std::vector<int> opened;  // template ids, in order
    std::vector<ShownMessage> messages;
    std::vector<std::string> faults;

    // Plays one dialog from opening to result. A fault never stops it: the caller gets kIdCancel
    // and carries on, so a test that expects a cancel should check the faults as well.
    int RunDialog(const DialogTemplate& dialog, DialogLogic& logic) override {
        opened.push_back(dialog.id);
        robot::RobotForm form(dialog, [this](const std::string& f) { faults.push_back(f); });
        logic.Open(form);
        // The logic may close the dialog while opening it. No script is used up then, so the queue
        // stays in step with the dialogs that do wait for input.
        if (form.Closed()) {
            return form.Result();
        }
        if (dialogs.empty()) {
            faults.push_back("dialog " + std::to_string(dialog.id) + " was not expected");
            return kIdCancel;
        }
        // Taken off the queue before it runs, so a dialog opened from inside this script gets the
        // next one and not the same one again.
        auto script = std::move(dialogs.front());
        dialogs.pop_front();
        DialogActions actions(form, logic);
        script(actions);
        if (!form.Closed()) {
            faults.push_back("dialog " + std::to_string(dialog.id) + " was left open");
            return kIdCancel;
        }
        return form.Result();
    }
    // Records the message and answers at once: Yes to a yes/no question and Ok to anything else,
    // so the No branch cannot be reached through this desk.
    Answer ShowMessage(std::string_view text, std::string_view caption, MessageButtons buttons,
                       MessageIcon icon) override {
        messages.push_back({std::string(text), std::string(caption), buttons, icon});
        return buttons == MessageButtons::YesNo ? Answer::Yes : Answer::Ok;
    }
    std::optional<std::string> BrowseForFolder(std::string_view, std::string_view) override {
        faults.push_back("folder browser");
        return std::nullopt;
    }
    void Repaint() override {}
    void PumpMessages() override {}
};

class NoPrinter : public Printer {
  public:
    bool Setup() override { return false; }
    PrintOutcome Print(const PrintJob&) override { return PrintOutcome::Failed; }
};

class NameOrder : public Collator {
  public:
    // Plain byte order, the same under any locale: capitals sort before small letters.
    int Compare(std::string_view a, std::string_view b) const override { return a.compare(b); }
};

// A settings file of its own, removed at the end.
class SettingsFile {
  public:
    // The process id and the object's address keep the path apart from those of other running test
    // processes and of other live objects in this one.
    SettingsFile()
        : path_((std::filesystem::temp_directory_path() /
                 ("pawlodge-tariffs-" + std::to_string(::getpid()) + "-" +
                  std::to_string(reinterpret_cast<std::uintptr_t>(this)) + ".ini"))
                    .string()) {}
    // The error_code overload does not throw when the removal fails, which matters in a
    // destructor.
    ~SettingsFile() {
        std::error_code ignored;
        std::filesystem::remove(path_, ignored);
    }
    const std::string& Path() const { return path_; }

  private:
    std::string path_;
};

// The closing slash is needed because Path appends the file name directly.
inline constexpr const char* kDataDirectory = "/data/";
inline constexpr std::int64_t kNow = 1797588000;  // 2026-12-18 10:00:00 UTC

// Members are initialised in the order they are declared, and services and program are built from
// the ones above them, so they have to stay last.
struct TestProgram {
    FakeDesk desk;
    NoPrinter printer;
    SettingsFile settingsFile;
    Settings settings{settingsFile.Path()};
    MemoryFileSystem files;
    FixedClock clock{kNow};
    Random random{1};
    NameOrder collator;
    Services services{desk, printer, settings, files, clock, random, collator};
    Program program{services};

    TestProgram() { program.dataDirectory = kDataDirectory; }

    std::string Path(std::string_view name) const { return std::string(kDataDirectory) += name; }

    void ExpectNoFaults() const {
        // The streamed text is evaluated only when the check fails, so front() is not called on an
        // empty list.
        EXPECT_TRUE(desk.faults.empty()) << desk.faults.front();
        EXPECT_TRUE(desk.dialogs.empty()) << desk.dialogs.size() << " dialogs did not open";
    }
};

}  // namespace pawlodge::testing
