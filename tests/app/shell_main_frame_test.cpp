// The main frame driven by the robot in-process, where a scenario script alone
// cannot set the scene: a print job of the kind every report runs, another
// program holding the data folder, an index that cannot be read.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/data_folder_lock.h"
#include "app/main_frame.h"
#include "printing/print_job.h"
#include "tests/ui/disk_file_system_test_folder.h"
#include "ui/forwarding_file_system.h"
#include "ui/robot/robot.h"

namespace pawlodge {
namespace {

constexpr int kTestPrintCommand = 990;

// The main frame with one more command: a one-page job printed the way the
// reports print, with the normal show-dialog flag.
class FrameWithReport : public Application {
  public:
    explicit FrameWithReport(Services& services) : frame_(services) {}

    bool Start(const std::vector<std::string>& args) override { return frame_.Start(args); }
    bool Ended() const override { return frame_.Ended(); }
    std::string Title() const override { return frame_.Title(); }
    void Command(int id) override {
        if (id != kTestPrintCommand) {
            frame_.Command(id);
            return;
        }
        Program& program = frame_.ProgramState();
        ResetPrintPage(program.printing.page);
        PrintPageJob(program.printing, program.printer(), "Report",
                     NormalShowDialog(program.printing));
    }
    CommandState State(int id) const override {
        return id == kTestPrintCommand ? CommandState{true, false} : frame_.State(id);
    }
    void ExitButton() override { frame_.ExitButton(); }
    void CloseBox() override { frame_.CloseBox(); }
    void Timer() override { frame_.Timer(); }
    void Paint(Canvas& canvas) override { frame_.Paint(canvas); }

  private:
    MainFrame frame_;
};

class ShellMainFrame : public ::testing::Test {
  protected:
    void SetUp() override {
        std::filesystem::create_directories(folder_ / "cats");
        Write("cats/NESTAB.DAT", "");
        Write("cats/NRATES.RTS", "");
        options_.settingsPath = folder_ / "MEWSTER.INI";
        options_.work = folder_.Path().substr(0, folder_.Path().size() - 1);
        options_.now = ParseRobotTime("2024-05-06 10:00:00");
        options_.seed = 1;
        options_.errors = nullptr;
    }

    void Write(const std::string& name, const std::string& bytes) {
        testing::Put(folder_ / name, bytes);
    }

    RobotResult Run(const std::string& script, ApplicationFactory factory = MakeApplication) {
        const std::string preamble =
            "ini \"CurrentDir\" \"${WORK}/cats/\"\n"
            "ini \"LastBkDate\" \"2000000000\"\n";
        return RunRobotScript(preamble + script, options_, std::move(factory));
    }

    testing::TestFolder folder_;
    RobotOptions options_;
};

ApplicationFactory WithReport() {
    return [](Services& services) { return std::make_unique<FrameWithReport>(services); };
}

TEST_F(ShellMainFrame, PrintDialogOptionIsStoredAtOnceAndGovernsTheNextStart) {
    const RobotResult r = Run(R"(
start
command 11849
dialog 1000
  expect title "Print Dialog Box Option"
  expect 102 "Do you wish to see the Print Dialog Box?"
  expect 951 ticked
  expect 952 unticked
  expect 101 unticked
  press 9
  dialog "Printer Dialog Help"
    press 2
  tick 952
  press 1
expect file "${WORK}/cats/FIDEX.CTL" int32 8 0
# This run keeps showing the dialog for every job, and Exit prints "empty".
command 990
print "Report" dialog
command 990
print "Report" dialog cancel
exit
print "empty" dialog
lines 0
ended

# "Never" from this start: no dialog, and Exit prints nothing more.
start
command 990
print "Report" nodialog
command 11849
dialog 1000
  expect 952 ticked
  tick 101
  press 1
expect file "${WORK}/cats/FIDEX.CTL" int32 8 2
command 990
print "Report" nodialog
exit
ended

# "1st Print Only": the first job asks, the later ones do not; Exit asks once more.
start
command 990
print "Report" dialog
command 990
print "Report" nodialog
command 11849
dialog 1000
  expect 101 ticked
  tick 951
  press 2
expect file "${WORK}/cats/FIDEX.CTL" int32 8 2
exit
print "empty" dialog
ended

# Without a job with the dialog, Exit prints nothing.
start
exit
ended
)",
                              WithReport());
    EXPECT_EQ(r.exitStatus, 0) << r.Errors() << r.transcript;
}

TEST_F(ShellMainFrame, AnyOtherStoredOptionSelectsFirstPrintOnly) {
    std::string index(16, '\0');
    index[8] = 7;
    Write("cats/FIDEX.CTL", index);
    const RobotResult r = Run(R"(
start
command 11849
dialog 1000
  expect 101 ticked
  press 1
expect file "${WORK}/cats/FIDEX.CTL" int32 8 2
close
ended
)");
    EXPECT_EQ(r.exitStatus, 0) << r.Errors() << r.transcript;
}

TEST_F(ShellMainFrame, SecondProgramOnTheSameDataEndsWithoutWritingAnything) {
    DataFolderLock running;
    ASSERT_EQ(running.Acquire(folder_.Path() + "cats/"), LockStatus::Locked);
    const RobotResult r = Run(R"(
start
message "PawLodge is already running with the data in ${WORK}/cats/." "PawLodge"
ended
expect setting "ProgDir" absent
expect setting "PicDets" absent
expect file "${WORK}/cats/FIDEX.CTL" missing
)");
    EXPECT_EQ(r.exitStatus, 0) << r.Errors() << r.transcript;

    // Once the first program has ended, the folder opens again.
    running.Release();
    const RobotResult again = Run(R"(
start
expect file "${WORK}/cats/FIDEX.CTL" size 20416
close
ended
)");
    EXPECT_EQ(again.exitStatus, 0) << again.Errors() << again.transcript;
}

// The disk, except that the client index cannot be read.
class UnreadableIndex : public ForwardingFileSystem {
  public:
    using ForwardingFileSystem::ForwardingFileSystem;
    void ReadFileInto(const std::string& path, std::size_t limit, ReadResult& into) const override {
        if (path.ends_with("/FIDEX.CTL")) {
            into = {ReadStatus::Failed, "", "Input/output error"};
            return;
        }
        Inner().ReadFileInto(path, limit, into);
    }
};

class FrameOnUnreadableIndex : public Application {
  public:
    explicit FrameOnUnreadableIndex(Services& s)
        : files_(s.files),
          services_{s.desk, s.printer, s.settings, files_, s.clock, s.random, s.collator},
          frame_(services_) {}
    bool Start(const std::vector<std::string>& args) override { return frame_.Start(args); }
    bool Ended() const override { return frame_.Ended(); }
    std::string Title() const override { return frame_.Title(); }
    void Command(int id) override { frame_.Command(id); }
    CommandState State(int id) const override { return frame_.State(id); }
    void ExitButton() override { frame_.ExitButton(); }
    void CloseBox() override { frame_.CloseBox(); }
    void Timer() override { frame_.Timer(); }
    void Paint(Canvas& canvas) override { frame_.Paint(canvas); }

  private:
    UnreadableIndex files_;
    Services services_;
    MainFrame frame_;
};

TEST_F(ShellMainFrame, IndexThatCannotBeReadIsNeverReplacedByAnEmptyOne) {
    std::string index(ClientIndex::kSize, '\0');
    index[4] = 3;  // three clients
    Write("cats/FIDEX.CTL", index);
    const RobotResult r =
        Run(R"(
remember "${WORK}/cats/FIDEX.CTL"
start
message * "Data Not Readable"
ended
expect file "${WORK}/cats/FIDEX.CTL" unchanged
expect file "${WORK}/cats/.pawlodge.lock" missing
)",
            [](Services& s) { return std::make_unique<FrameOnUnreadableIndex>(s); });
    EXPECT_EQ(r.exitStatus, 0) << r.Errors() << r.transcript;
}

}  // namespace
}  // namespace pawlodge
