#pragma once
// One execution of a robot script: the services of the runs, the script's
// cursor, the transcript and the failures. The desk and the printer call back
// into it whenever the program shows something.

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "ui/clock.h"
#include "ui/collator.h"
#include "ui/disk_file_system.h"
#include "ui/random.h"
#include "ui/robot/robot.h"
#include "ui/robot/robot_desk.h"
#include "ui/robot/robot_file_system.h"
#include "ui/robot/robot_printer.h"
#include "ui/robot/script.h"
#include "ui/robot/transcript.h"
#include "ui/settings.h"

namespace pawlodge::robot {

class RobotForm;

// Where a failure is told: "NAME:LINE", or "line LINE" for a script without a name.
std::string FailurePlace(const std::string& scriptName, int line);

// Thrown to unwind out of the program when the script cannot go on.
struct Aborted {};

class Session {
  public:
    Session(Script script, const RobotOptions& options, ApplicationFactory factory);
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    RobotResult Run();

    // --- for the desk and the printer ---

    // After a failure everything the program shows is answered at once with
    // its default and nothing more is written.
    bool Quiet() const { return quiet_; }
    // The statement that is to answer what the program `shown` (its words in
    // messages: "showed message ..."); statements that may stand anywhere are
    // run on the way. nullptr once the run has failed.
    const Statement* AwaitAnswer(const std::string& shown);
    // The next statement when it is one of `op`, taken; else nullptr.
    const Statement* TakeIf(Op op);
    // Runs one statement inside the innermost open dialog.
    void RunInDialog(RobotForm& form, DialogLogic& logic, const Statement& s);
    // The next statement for an open dialog (nullptr once the run has failed).
    const Statement* NextInDialog(const RobotForm& form);

    // A failure that stops the script (throws Aborted, except while the
    // program is being destroyed, when it returns).
    void Abort(int line, const std::string& message);
    void Mismatch(const Statement& s, const std::string& shown);
    // The program did something no script could answer (at the current line).
    void Fault(const std::string& message);
    // A failed expectation: told, counted, and the script goes on.
    void Expectation(const Statement& s, const std::string& actual);

    Transcript& Out() { return transcript_; }
    int LastLine() const;
    int CurrentLine() const { return currentLine_; }
    const RobotOptions& Options() const { return options_; }
    int Dpi() const { return options_.dpi; }
    RobotResult& Result() { return result_; }

  private:
    // Keeps a failure and tells it on the error stream.
    void Record(int line, const std::string& message);
    const Statement* Next();
    const Statement* Peek() const;
    void RunAtTop(const Statement& s);
    void RunProgramStatement(const Statement& s);
    void RunAnywhere(const Statement& s);
    void RequireRunning(const Statement& s);
    std::string TopState() const;

    void StartRun(const Statement& s);
    void AfterStep();
    void EndRun();
    void Finish();
    void RememberWatched();

    // session_anywhere.cpp
    void RunFileStatement(const Statement& s);
    void ExpectFile(const Statement& s);
    void ExpectSetting(const Statement& s);
    std::optional<std::string> ReadExact(const std::string& path) const;

    Script script_;
    std::size_t next_ = 0;
    const RobotOptions& options_;
    ApplicationFactory factory_;
    Transcript transcript_;
    RobotResult result_;

    FixedClock clock_;
    Random random_;
    DiskFileSystem disk_;
    RobotFileSystem files_;
    std::unique_ptr<Collator> collator_;
    std::string settingsPath_;
    RobotDesk desk_;
    RobotPrinter printer_;

    std::unique_ptr<Settings> settings_;
    std::unique_ptr<Services> services_;
    std::unique_ptr<Application> app_;

    std::set<std::string> watched_;  // paths of `expect file ... unchanged`
    std::map<std::string, std::optional<std::string>> remembered_;
    int currentLine_ = 0;
    bool quiet_ = false;
    bool destroying_ = false;
};

}  // namespace pawlodge::robot
