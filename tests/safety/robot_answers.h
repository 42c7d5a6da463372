#pragma once
// Runs a robot script that answers whatever the program shows: the script is
// run, and while it fails only because the program showed something it did
// not answer, the answer is added and the script run again from the start on
// a fresh data set (any message: its default button; a dialog: OK when it has
// one, then Cancel when it stays open; a print job: printed; a printer set-up
// or folder browser: cancelled). A statement the program refuses (typing into
// an edit it has hidden or disabled) is left out.

#include <algorithm>
#include <functional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "ui/dialog_template.h"
#include "ui/robot/robot.h"

namespace pawlodge::testing {

struct ScriptLine {
    std::string text;
    bool droppable = false;  // may be left out when the program refuses it
};

struct AnsweredRun {
    RobotResult result;
    std::vector<ScriptLine> script;  // as it ran last
    int runs = 0;
    bool crashed = false;  // "the program failed"
    std::string trouble;   // why the answers could not be completed ("" when they were)

    std::string Script() const {
        std::string text;
        for (const ScriptLine& line : script) {
            text += line.text + "\n";
        }
        return text;
    }
};

// The statements of a text of lines, each ending in "\n".
inline std::vector<std::string> LinesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t from = 0;
    while (from < text.size()) {
        const std::size_t end = text.find('\n', from);
        lines.push_back(text.substr(from, end - from));
        from = end + 1;
    }
    return lines;
}

// Counts the `set` statements of a script that the program took.
inline int TypedInputs(const AnsweredRun& run) {
    return static_cast<int>(std::count_if(run.script.begin(), run.script.end(), [](const auto& l) {
        return l.droppable && l.text.rfind("set ", 0) == 0;
    }));
}

class RobotAnswers {
  public:
    // `prepare` makes the data set afresh before each run.
    RobotAnswers(RobotOptions options, std::function<void()> prepare, int dialogOpen)
        : options_(std::move(options)), prepare_(std::move(prepare)) {
        open_.push_back({dialogOpen, true});  // the dialog under test: OK is pressed already
        seen_.insert(dialogOpen);
    }

    AnsweredRun Run(std::vector<ScriptLine> script, int maxRuns = 40) {
        AnsweredRun run;
        run.script = std::move(script);
        while (run.runs < maxRuns) {
            prepare_();
            ++run.runs;
            run.result = RunRobotScript(run.Script(), options_);
            if (run.result.exitStatus == 0) {
                return run;
            }
            if (run.result.failures.empty()) {
                run.trouble = "the robot failed without saying why";
                return run;
            }
            const RobotFailure& failure = run.result.failures.front();
            if (failure.message.find("the program failed") != std::string::npos) {
                run.crashed = true;
                run.trouble = failure.message;
                return run;
            }
            if (!Answer(run.script, failure)) {
                run.trouble = "line " + std::to_string(failure.line) + ": " + failure.message;
                return run;
            }
        }
        run.trouble = "no end after " + std::to_string(maxRuns) + " runs";
        return run;
    }

  private:
    struct OpenDialog {
        int id = 0;
        bool okPressed = false;
    };

    static bool StartsWith(const std::string& text, const std::string& prefix) {
        return text.rfind(prefix, 0) == 0;
    }

    // The number after "dialog " at `at` in `text`.
    static int DialogIdAt(const std::string& text, std::size_t at) {
        return std::atoi(text.c_str() + at + 7);
    }

    static bool HasOkButton(int dialogId) {
        const DialogTemplate* t = FindDialogTemplate(dialogId);
        if (t == nullptr) {
            return false;
        }
        const ControlTemplate* ok = t->Find(kIdOk);
        return ok != nullptr && ok->kind == ControlKind::Button && ok->visible && ok->enabled;
    }

    // The statement that answers what the program showed (the robot's words
    // after "the program "); empty when there is none.
    std::string AnswerTo(const std::string& what, bool atEnd) {
        if (StartsWith(what, "showed message ")) {
            return "message * *";
        }
        if (StartsWith(what, "opened dialog ")) {
            const int id = DialogIdAt(what, 7);
            if (atEnd) {
                // A dialog shown again (a check that asks once more) is
                // cancelled, so that the answers come to an end.
                const bool again = seen_.count(id) != 0;
                seen_.insert(id);
                open_.push_back({id, again});
                return "dialog " + std::to_string(id);
            }
            // Shown before the script's next statement: closed at once.
            return "dialog " + std::to_string(id) + "\ncancel";
        }
        if (StartsWith(what, "printed ")) {
            return "print \"*\"";
        }
        if (StartsWith(what, "showed the printer set-up")) {
            return "setup cancel";
        }
        if (StartsWith(what, "showed a folder browser")) {
            return "browse cancel";
        }
        return "";
    }

    static void Insert(std::vector<ScriptLine>& script, std::size_t at, const std::string& text) {
        std::vector<ScriptLine> lines;
        std::size_t from = 0;
        while (from <= text.size()) {
            const std::size_t end = std::min(text.find('\n', from), text.size());
            lines.push_back({text.substr(from, end - from)});
            from = end + 1;
        }
        script.insert(script.begin() + static_cast<std::ptrdiff_t>(at), lines.begin(), lines.end());
    }

    bool Answer(std::vector<ScriptLine>& script, const RobotFailure& failure) {
        const std::string& m = failure.message;
        const int index = failure.line - 1;
        const bool onLine = index >= 0 && index < static_cast<int>(script.size());

        const std::string ended = "the script ended, but the program ";
        if (StartsWith(m, ended)) {
            const std::string answer = AnswerTo(m.substr(ended.size()), true);
            if (answer.empty()) {
                return false;
            }
            Insert(script, script.size(), answer);
            return true;
        }
        const std::string open = "the script ended while dialog ";
        if (StartsWith(m, open)) {
            const int id = DialogIdAt(m, open.size() - 7);
            // Dialogs above it have closed.
            while (open_.size() > 1 && open_.back().id != id) {
                open_.pop_back();
            }
            OpenDialog& top = open_.back();
            if (top.id == id && !top.okPressed && HasOkButton(id)) {
                script.push_back({"press 1"});
                top.okPressed = true;
            } else {
                script.push_back({"cancel"});
                if (open_.size() > 1) {
                    open_.pop_back();
                }
            }
            return true;
        }
        // The program showed something before the statement at the line could run.
        const std::string shown = ": the program ";
        const std::size_t at = m.find(shown);
        if (onLine && at != std::string::npos && m.size() > 8 &&
            m.compare(m.size() - 8, 8, " instead") == 0) {
            const std::string answer =
                AnswerTo(m.substr(at + shown.size(), m.size() - 8 - at - shown.size()), false);
            if (answer.empty()) {
                return false;
            }
            Insert(script, static_cast<std::size_t>(index), answer);
            return true;
        }
        if (!onLine) {
            return false;
        }
        // A statement the program refused: an edit it hid or disabled is left
        // alone, a dialog without a usable OK button is closed.
        ScriptLine& line = script[static_cast<std::size_t>(index)];
        if (line.droppable && StartsWith(m, line.text.substr(0, line.text.find('"')))) {
            script.erase(script.begin() + index);
            return true;
        }
        if (line.text == "press 1" && StartsWith(m, "press 1")) {
            line.text = "cancel";
            return true;
        }
        return false;
    }

    RobotOptions options_;
    std::function<void()> prepare_;
    std::vector<OpenDialog> open_;
    std::set<int> seen_;
};

}  // namespace pawlodge::testing
