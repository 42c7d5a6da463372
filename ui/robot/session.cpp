/*
 * Steps through a parsed script with one cursor, driving the program and answering what it shows.
 * Run hands statements to RunAtTop; while a program call is under way, AwaitAnswer pulls further
 * ones from the same cursor, so the script must follow the order in which the program shows
 * things. quiet_ marks a failed or finished session and stops further recording, while destroying_
 * keeps Abort from throwing during teardown. Each start builds fresh settings and services, which
 * must outlive the application made from them.
 */
#include "ui/robot/session.h"

#include <exception>

#include "ui/robot/robot_form.h"

namespace pawlodge::robot {

namespace {

std::int64_t StartTime(const RobotOptions& options) {
    return options.now ? *options.now : SystemClock().Now();
}

// A start argument as the transcript shows it: bare when it reads back as the
// same word, else quoted.
std::string ArgumentText(const std::string& arg) {
    // An empty argument has to be quoted, or it would leave no trace in the list.
    bool bare = !arg.empty();
    for (const char c : arg) {
        const auto byte = static_cast<unsigned char>(c);
        // A bare ']' would look like the end of the args=[...] list that StartRun writes.
        if (byte <= 0x20 || byte >= 0x7F || c == '"' || c == ']') {
            bare = false;
        }
    }
    return bare ? arg : Quote(arg);
}

}  // namespace

std::string FailurePlace(const std::string& scriptName, int line) {
    return scriptName.empty() ? "line " + std::to_string(line)
                              : scriptName + ":" + std::to_string(line);
}

// options_ is a reference, so the caller's options must outlive the session.
Session::Session(Script script, const RobotOptions& options, ApplicationFactory factory)
    : script_(std::move(script)),
      options_(options),
      factory_(std::move(factory)),
      transcript_(options.transcript),
      clock_(StartTime(options)),
      files_(disk_),
      collator_(MakeNameCollator()),
      settingsPath_(options.settingsPath.empty() ? DefaultSettingsPath() : options.settingsPath),
      desk_(*this),
      printer_(*this) {
    // Without a given seed the low 32 bits of the start time are used, so a fixed start time fixes
    // the random numbers too.
    random_.Seed(options.seed ? *options.seed : static_cast<std::uint32_t>(clock_.Now()));
    // Collected before anything runs: by the time such an expectation is reached, the program may
    // already have changed the file.
    for (const Statement& s : script_.statements) {
        if (s.op == Op::ExpectFile && s.Is(1, "unchanged")) {
            watched_.insert(s.Text(0));
        }
    }
}

Session::~Session() = default;

const Statement* Session::Next() {
    if (next_ >= script_.statements.size()) {
        return nullptr;
    }
    const Statement* s = &script_.statements[next_++];
    // Fault and the handler in Run have no statement at hand and report this line instead.
    currentLine_ = s->line;
    return s;
}

const Statement* Session::Peek() const {
    return next_ < script_.statements.size() ? &script_.statements[next_] : nullptr;
}

const Statement* Session::TakeIf(Op op) {
    const Statement* s = Peek();
    return s != nullptr && s->op == op ? Next() : nullptr;
}

int Session::LastLine() const {
    return script_.statements.empty() ? script_.lineCount : script_.statements.back().line;
}

void Session::Record(int line, const std::string& message) {
    result_.failures.push_back({line, message});
    if (options_.errors != nullptr) {
        *options_.errors << FailurePlace(options_.scriptName, line) << ": " << message << std::endl;
    }
}

void Session::Abort(int line, const std::string& message) {
    if (!quiet_) {
        Record(line, message);
    }
    // Set before the throw, so that whatever the program shows while unwinding already finds the
    // session quiet.
    quiet_ = true;
    transcript_.Stop();
    if (!destroying_) {
        throw Aborted{};
    }
}

void Session::Mismatch(const Statement& s, const std::string& shown) {
    Abort(s.line, s.source + ": the program " + shown + " instead");
}

void Session::Fault(const std::string& message) {
    Abort(currentLine_, message);
}

void Session::Expectation(const Statement& s, const std::string& actual) {
    if (!quiet_) {
        Record(s.line, s.source + ": " + actual);
    }
}

// The loop tests quiet_ again after each statement because RunAnywhere can fail without throwing
// while the program is being destroyed.
const Statement* Session::AwaitAnswer(const std::string& shown) {
    while (!quiet_) {
        const Statement* s = Next();
        if (s == nullptr) {
            Abort(LastLine(), "the script ended, but the program " + shown);
            // Reached only during destruction, when Abort returns instead of throwing.
            return nullptr;
        }
        if (PlaceOf(s->op) != Place::Anywhere) {
            return s;
        }
        RunAnywhere(*s);
    }
    return nullptr;
}

std::string Session::TopState() const {
    if (app_ != nullptr) {
        return "the program waits for a command";
    }
    return result_.runs > 0 ? "the program has ended" : "the program has not been started";
}

RobotResult Session::Run() {
    try {
        while (const Statement* s = Next()) {
            RunAtTop(*s);
        }
    } catch (const Aborted&) {
        // The failure is recorded already.
    } catch (const std::exception& e) {
        // An exception that follows a recorded failure is a consequence of it and is not told a
        // second time.
        if (!quiet_) {
            Record(currentLine_, std::string("the program failed: ") + e.what());
        }
    }
    Finish();
    result_.transcript = transcript_.Text();
    result_.exitStatus = result_.failures.empty() ? 0 : 1;
    // The result is moved out, so a session can be run only once.
    return std::move(result_);
}

void Session::Finish() {
    // A program still running when the script is done is closed without a
    // word: what it shows now is nobody's business.
    quiet_ = true;
    transcript_.Stop();
    // Without this, an Abort from within the application's destructor would throw out of it and
    // terminate the process.
    destroying_ = true;
    // The application goes first because it was made from the services, which in turn refer to the
    // settings.
    app_.reset();
    services_.reset();
    settings_.reset();
    destroying_ = false;
}

void Session::RunAtTop(const Statement& s) {
    switch (PlaceOf(s.op)) {
        case Place::Anywhere:
            RunAnywhere(s);
            return;
        case Place::Program:
            RunProgramStatement(s);
            return;
        case Place::Title:
            RequireRunning(s);
            if (app_->Title() != s.Text(0)) {
                Expectation(s, "the main window's title is " + Quote(app_->Title()));
            }
            return;
        case Place::Dialog:
            Abort(s.line, s.source + ": no dialog is open; " + TopState());
            return;
        case Place::Answer:
            Abort(s.line, s.source + ": the program showed nothing; " + TopState());
            return;
    }
}

void Session::RequireRunning(const Statement& s) {
    if (app_ == nullptr) {
        Abort(s.line, s.source + ": " + TopState());
    }
}

// Start and Ended deal with a missing program themselves. The state checks return directly, and
// only the statements that act on the program go on to AfterStep.
void Session::RunProgramStatement(const Statement& s) {
    switch (s.op) {
        case Op::Start:
            if (app_ != nullptr) {
                Abort(s.line, s.source + ": the program is still running");
            }
            StartRun(s);
            return;
        case Op::Ended:
            if (app_ != nullptr || result_.runs == 0) {
                Abort(s.line, s.source + ": " + TopState());
            }
            return;
        default:
            break;
    }
    RequireRunning(s);
    switch (s.op) {
        case Op::Command: {
            const int id = static_cast<int>(s.Number(0));
            // Asked first, so a disabled command stops the script before it reaches the program.
            if (!app_->State(id).enabled) {
                Abort(s.line, s.source + ": the command is disabled");
            }
            app_->Command(id);
            break;
        }
        case Op::Enabled:
        case Op::Disabled:
        case Op::Checked:
        case Op::Unchecked: {
            const CommandState state = app_->State(static_cast<int>(s.Number(0)));
            // For Unchecked on a checked command, wanted is false and actual is true, which
            // reports "the command is checked".
            const bool wanted = s.op == Op::Enabled || s.op == Op::Checked;
            const bool aboutChecks = s.op == Op::Checked || s.op == Op::Unchecked;
            const bool actual = aboutChecks ? state.checked : state.enabled;
            if (actual != wanted) {
                Expectation(s, std::string("the command is ") +
                                   (aboutChecks ? (actual ? "checked" : "unchecked")
                                                : (actual ? "enabled" : "disabled")));
            }
            return;
        }
        case Op::Exit:
            app_->ExitButton();
            break;
        case Op::Close:
            app_->CloseBox();
            break;
        case Op::Timer:
            app_->Timer();
            break;
        default:
            return;
    }
    AfterStep();
}

void Session::StartRun(const Statement& s) {
    ++result_.runs;
    // Must come before the program is made. It also replaces what an earlier `remember` kept for a
    // watched path, so "unchanged" then counts from the latest start.
    RememberWatched();
    std::vector<std::string> args;
    std::string shown;
    for (const Token& t : s.args) {
        args.push_back(t.text);
        // The arguments `a b` and `-x` are shown as "a b" -x.
        shown += (shown.empty() ? "" : " ") + ArgumentText(t.text);
    }
    settings_ = std::make_unique<Settings>(settingsPath_);
    // Settings::Set calls this before it touches the file, so a write that fails or changes
    // nothing is in the transcript too.
    settings_->onWrite = [this](std::string_view key, std::string_view value) {
        if (!quiet_) {
            transcript_.Write("setting " + Quote(key) + " " + Quote(value));
        }
    };
    services_.reset(new Services{desk_, printer_, *settings_, files_, clock_, random_, *collator_});
    transcript_.Write("run " + std::to_string(result_.runs) + " args=[" + shown + "]");
    app_ = factory_(*services_);
    if (app_ == nullptr) {
        Abort(s.line, s.source + ": no program was made");
    }
    const bool started = app_->Start(args);
    if (!started || app_->Ended()) {
        EndRun();
    }
}

void Session::AfterStep() {
    if (app_ != nullptr && app_->Ended()) {
        EndRun();
    }
}

void Session::EndRun() {
    // The frame's destruction is part of the run: its tidy-up may still write.
    destroying_ = true;
    app_.reset();
    destroying_ = false;
    services_.reset();
    settings_.reset();
    // Abort could not throw during the destruction above; the unwinding it held back happens here.
    if (quiet_) {
        throw Aborted{};
    }
    transcript_.Write("ended");
}

void Session::RememberWatched() {
    for (const std::string& path : watched_) {
        // A missing file is remembered as nullopt, which lets ExpectFile tell "it was made" from a
        // change.
        remembered_[path] = ReadExact(path);
    }
}

}  // namespace pawlodge::robot
