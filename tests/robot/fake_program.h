#pragma once
// A small stand-in for the program: each command runs a test's lambda on the
// services, so a robot test shows exactly the dialogs, messages and print
// jobs it needs.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "ui/robot/robot.h"

namespace pawlodge::testing {

struct FakeProgram {
    using Action = std::function<void(Services&)>;
    std::function<bool(Services&, const std::vector<std::string>&)> start;
    std::map<int, Action> commands;  // each listed command is enabled
    std::set<int> disabled;
    std::set<int> checked;
    Action exitSteps;  // run by the Exit button and the close box
    Action timer;
    Action onDestroy;  // the frame's destruction
    std::function<std::string()> title;
};

class FakeApplication : public Application {
  public:
    FakeApplication(const FakeProgram& program, Services& services)
        : program_(program), services_(services) {}
    ~FakeApplication() override {
        if (program_.onDestroy) {
            program_.onDestroy(services_);
        }
    }

    bool Start(const std::vector<std::string>& args) override {
        return !program_.start || program_.start(services_, args);
    }
    bool Ended() const override { return ended_; }
    std::string Title() const override {
        return program_.title ? program_.title() : "PawLodge.exe - (Using Data in: )";
    }
    void Command(int id) override { program_.commands.at(id)(services_); }
    CommandState State(int id) const override {
        return {program_.commands.contains(id) && !program_.disabled.contains(id),
                program_.checked.contains(id)};
    }
    void ExitButton() override { End(); }
    void CloseBox() override { End(); }
    void Timer() override {
        if (program_.timer) {
            program_.timer(services_);
        }
    }
    void Paint(Canvas&) override {}

  private:
    void End() {
        if (program_.exitSteps) {
            program_.exitSteps(services_);
        }
        ended_ = true;
    }

    const FakeProgram& program_;
    Services& services_;
    bool ended_ = false;
};

inline ApplicationFactory Factory(const FakeProgram& program) {
    return [&program](Services& services) {
        return std::make_unique<FakeApplication>(program, services);
    };
}

// Dialog logic whose steps are a test's lambdas; the default buttons close.
struct FakeLogic : DialogLogic {
    std::function<void(Form&)> open;
    std::function<void(Form&, int)> press;
    std::function<void(Form&, int)> click;
    std::function<void(Form&, int, int)> doubleClick;
    std::vector<std::string> seen;  // what the logic was told, in order

    void Open(Form& form) override {
        if (open) {
            open(form);
        }
    }
    void Press(Form& form, int id) override {
        seen.push_back("press " + std::to_string(id));
        if (press) {
            press(form, id);
        } else {
            DialogLogic::Press(form, id);
        }
    }
    void Click(Form& form, int id) override {
        seen.push_back("click " + std::to_string(id) + (form.IsTicked(id) ? " on" : " off"));
        if (click) {
            click(form, id);
        }
    }
    void DoubleClick(Form& form, int id, int line) override {
        seen.push_back("dblclick " + std::to_string(id) + " " + std::to_string(line));
        if (doubleClick) {
            doubleClick(form, id, line);
        }
    }
    void Cancel(Form& form) override {
        seen.push_back("cancel");
        DialogLogic::Cancel(form);
    }
};

// Adds a control to a test's template; the control, for any further setting.
inline ControlTemplate& AddControl(DialogTemplate& t, int id, ControlKind kind, std::string text,
                                   int limit = 0, int group = 0) {
    ControlTemplate& c = t.controls.emplace_back();
    c.id = id;
    c.kind = kind;
    c.text = std::move(text);
    c.limit = limit;
    c.group = group;
    return c;
}

// Dialog 4 "Client Index", much as the program has it.
inline DialogTemplate ClientIndexTemplate() {
    DialogTemplate t;
    t.id = 4;
    t.title = "Client Index";
    AddControl(t, 101, ControlKind::Label, "Name  (Case Sensitive)");
    AddControl(t, 102, ControlKind::Edit, "", 35);
    AddControl(t, 103, ControlKind::Radio, "Search for Person", 0, 1);
    AddControl(t, 104, ControlKind::Radio, "Search for Cat", 0, 1);
    AddControl(t, 1, ControlKind::Button, "OK");
    return t;
}

// A dialog with one of every kind of control.
inline DialogTemplate EveryKindTemplate() {
    DialogTemplate t;
    t.id = 1101;
    t.title = "Every Kind";
    AddControl(t, 10, ControlKind::Label, "Surname");
    AddControl(t, 11, ControlKind::Edit, "", 5);
    AddControl(t, 12, ControlKind::Memo, "", 0);
    AddControl(t, 13, ControlKind::Check, "Past clients");
    AddControl(t, 14, ControlKind::Radio, "By money", 0, 2);
    AddControl(t, 15, ControlKind::Radio, "By days", 0, 2);
    AddControl(t, 16, ControlKind::Radio, "Other group", 0, 3);
    AddControl(t, 17, ControlKind::List, "");
    AddControl(t, 18, ControlKind::Button, "Hidden").visible = false;
    AddControl(t, 19, ControlKind::Button, "Greyed").enabled = false;
    AddControl(t, 20, ControlKind::Edit, "fixed", 10).readOnly = true;
    AddControl(t, 1, ControlKind::Button, "OK");
    AddControl(t, 2, ControlKind::Button, "Cancel");
    return t;
}

// A fresh folder for a test's settings file and files.
class RobotFolder {
  public:
    RobotFolder() {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        path_ = std::filesystem::temp_directory_path() /
                ("pawlodge-robot-" + std::string(info->test_suite_name()) + "-" + info->name() +
                 "-" + std::to_string(::getpid()));
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~RobotFolder() { std::filesystem::remove_all(path_); }

    std::string Path() const { return path_.string(); }
    std::string File(const std::string& name) const { return (path_ / name).string(); }

    // Options for a quiet run in this folder at a fixed time.
    RobotOptions Options() const {
        RobotOptions options;
        options.settingsPath = File("MEWSTER.INI");
        options.work = Path();
        options.here = Path();
        options.now = ParseRobotTime("2026-12-18 10:00:00");
        options.seed = 7;
        options.errors = nullptr;
        return options;
    }

  private:
    std::filesystem::path path_;
};

}  // namespace pawlodge::testing
