// Saves that fail: the whole program runs on a file system that refuses to
// write one chosen file (as a read-only file or a full disc would). The person
// is told which file was not saved and why, and no other file of the data set
// changes.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <utility>

#include "tests/safety/safety_data_set.h"
#include "tests/safety/safety_folder.h"
#include "ui/application.h"
#include "ui/forwarding_file_system.h"
#include "ui/robot/robot.h"

namespace pawlodge::testing {
namespace {

constexpr const char* kReason = "Read-only file system";

// Whether a write is refused, by the file's path and the bytes to be written
// (empty for a copy).
using PathTest = std::function<bool(const std::string& path, const std::string& bytes)>;

// The disk as it is, except that writes to the chosen files fail.
class RefusingFileSystem : public ForwardingFileSystem {
  public:
    RefusingFileSystem(FileSystem& inner, PathTest refused)
        : ForwardingFileSystem(inner), refused_(std::move(refused)) {}

    WriteResult WriteFileAtomic(const std::string& path, const std::string& bytes) override {
        if (refused_(path, bytes)) {
            return WriteResult{false, path, kReason};
        }
        return Inner().WriteFileAtomic(path, bytes);
    }
    WriteResult CopyFile(const std::string& from, const std::string& to) override {
        if (refused_(to, "")) {
            return WriteResult{false, to, kReason};
        }
        return Inner().CopyFile(from, to);
    }

  private:
    PathTest refused_;
};

// The real program on the refusing file system.
class ProgramOnRefusingDisk : public Application {
  public:
    ProgramOnRefusingDisk(Services& services, PathTest refused)
        : files_(services.files, std::move(refused)),
          services_{services.desk,  services.printer, services.settings, files_,
                    services.clock, services.random,  services.collator},
          program_(MakeApplication(services_)) {}

    bool Start(const std::vector<std::string>& args) override { return program_->Start(args); }
    bool Ended() const override { return program_->Ended(); }
    std::string Title() const override { return program_->Title(); }
    void Command(int id) override { program_->Command(id); }
    CommandState State(int id) const override { return program_->State(id); }
    void ExitButton() override { program_->ExitButton(); }
    void CloseBox() override { program_->CloseBox(); }
    void Timer() override { program_->Timer(); }
    void Paint(Canvas& canvas) override { program_->Paint(canvas); }

  private:
    RefusingFileSystem files_;
    Services services_;
    std::unique_ptr<Application> program_;
};

std::string FileName(const std::string& path) {
    return path.substr(path.rfind('/') + 1);
}

struct FailedSave {
    const char* what;
    // The refused file, by name in the data folder.
    PathTest refused;
    // The script after "start": the command, up to the failure message and on
    // to the end (the failure message is written as FAILURE).
    std::string script;
    // The file named in the message.
    std::string file;
};

void PrintTo(const FailedSave& c, std::ostream* out) {
    *out << c.what;
}

std::string Replace(std::string text, const std::string& from, const std::string& to) {
    for (std::size_t at = text.find(from); at != std::string::npos;
         at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

class WriteFailure : public ::testing::TestWithParam<FailedSave> {};

TEST_P(WriteFailure, IsToldAndChangesNoOtherFile) {
    const FailedSave& c = GetParam();
    SafetyFolder folder;
    WriteSafetyDataSet(folder);
    const auto before = SnapshotOf(folder.DataDirectory());
    const std::string path = folder.DataFile(c.file);
    // Exactly the program's words: the file, the system's reason, the caption.
    const std::string failure = "message \"The file " + path + " could not be saved:\\n" + kReason +
                                "\\n\\nIt keeps what it held before.\" \"File Not Saved\"";
    const std::string script = "start\n" + Replace(c.script, "FAILURE", failure) + "exit\n";
    const PathTest refused = c.refused;
    const RobotResult result =
        RunRobotScript(script, SafetyRobotOptions(folder), [refused](Services& services) {
            return std::make_unique<ProgramOnRefusingDisk>(services, refused);
        });
    EXPECT_EQ(result.exitStatus, 0) << c.what << "\n" << result.Errors() << result.transcript;
    EXPECT_EQ(SnapshotChanges(before, SnapshotOf(folder.DataDirectory())), "") << c.what;
}

bool IsClientRecord(const std::string& path, const std::string& /*bytes*/) {
    const std::string name = FileName(path);
    return name.size() > 4 && name.substr(name.size() - 4) == ".DAT" && name != "NESTAB.DAT";
}

PathTest Named(std::string name) {
    return [name](const std::string& path, const std::string&) { return FileName(path) == name; };
}

// The index, once it would hold a client of this surname.
PathTest IndexWith(std::string surname) {
    return [surname](const std::string& path, const std::string& bytes) {
        return FileName(path) == "FIDEX.CTL" && bytes.find(surname) != std::string::npos;
    };
}

// The index at its second write (the first is the start-up's, the last the
// exit's).
PathTest SecondIndexWrite() {
    auto writes = std::make_shared<int>(0);
    return [writes](const std::string& path, const std::string&) {
        return FileName(path) == "FIDEX.CTL" && ++*writes == 2;
    };
}

const std::string kPickBrown =
    "  dialog 4\n    set 102 \"Brown\"\n    press 1\n  dialog 2\n"
    "    press 1\n";

INSTANTIATE_TEST_SUITE_P(
    Saves, WriteFailure,
    ::testing::Values(
        // The new client's record cannot be written: the index entry made for
        // it is taken out again and the form stays open.
        FailedSave{"new client, record refused", IsClientRecord,
                   "command 11853\n"
                   "  dialog \"Full Client Information\"\n"
                   "    set 101 \"Mr\"\n    set 102 \"Dan\"\n    set 103 \"Dodds\"\n"
                   "    set 181 \"2\"\n    set 111 \"Rex\"\n"
                   "    press 1\n"
                   "    FAILURE\n"
                   "    cancel\n",
                   "DoddsDan.DAT"},
        // The index cannot be written: the new client is taken out of the
        // index again, no record is left behind, and the form stays open.
        FailedSave{"new client, index refused", IndexWith("Dodds"),
                   "command 11853\n"
                   "  dialog \"Full Client Information\"\n"
                   "    set 101 \"Mr\"\n    set 102 \"Dan\"\n    set 103 \"Dodds\"\n"
                   "    set 181 \"2\"\n    set 111 \"Rex\"\n"
                   "    press 1\n"
                   "    FAILURE\n"
                   "    expect 103 \"Dodds\"\n"
                   "    expect 111 \"Rex\"\n"
                   "    cancel\n",
                   "FIDEX.CTL"},
        FailedSave{"edited client, record refused", IsClientRecord,
                   "command 11854\n" + kPickBrown +
                       "  dialog \"Full Client Information\"\n"
                       "    set 102 \"Billy\"\n"
                       "    press 1\n"
                       "    FAILURE\n"
                       "    cancel\n",
                   "BrownBi2.DAT"},
        // The index cannot be written: the record is left as it was and the
        // form stays open with what was typed.
        FailedSave{"edited client, index refused", SecondIndexWrite(),
                   "command 11854\n" + kPickBrown +
                       "  dialog \"Full Client Information\"\n"
                       "    set 102 \"Billy\"\n"
                       "    press 1\n"
                       "    FAILURE\n"
                       "    expect 102 \"Billy\"\n"
                       "    cancel\n",
                   "FIDEX.CTL"},
        FailedSave{"rates refused", Named("NRATES.RTS"),
                   "command 942\n"
                   "  dialog 14\n"
                   "    set 101 \"99.00\"\n"
                   "    press 1\n"
                   "    FAILURE\n",
                   "NRATES.RTS"},
        FailedSave{"cattery details refused", Named("NESTAB.DAT"),
                   "command 11843\n"
                   "  dialog 13\n"
                   "    set 102 \"Another Name\"\n"
                   "    press 1\n"
                   "    FAILURE\n",
                   "NESTAB.DAT"}),
    CaseName<FailedSave>);

}  // namespace
}  // namespace pawlodge::testing
