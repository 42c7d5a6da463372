/*
 * Gives a test its own data folder and runs robot scripts in-process against a small application
 * that holds the client and care commands. A test first writes records and index files through the
 * fixture, may fill commands_ and faults_, and then calls Run. The application made for that
 * script takes its folder from the settings and loads the active client index from it as it
 * starts. State passes from one Run to the next through the files, and tests judge the outcome by
 * reading those files back or from the returned RobotResult. The fixture's own writes use a plain
 * disk file system, so the faults touch only the program being driven.
 */
#pragma once
// A small program for the client-care tests: the client commands and the
// care commands on a data folder of the test's own, driven by robot scripts
// in-process, plus a few test commands that call one feature directly.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "app/state/command_table.h"
#include "app/state/program.h"
#include "store/client_index.h"
#include "store/client_record.h"
#include "store/dates.h"
#include "tests/robot/fake_program.h"
#include "ui/collator.h"
#include "ui/disk_file_system.h"
#include "ui/forwarding_file_system.h"
#include "ui/robot/robot.h"
#include "ui/settings.h"

namespace pawlodge::testing {

using TestCommand = std::function<void(Program&)>;

// Files (by name) that cannot be deleted or cannot be read.
struct FileFaults {
    // Names are compared exactly, case included, and without their folder, so one entry applies in
    // whatever folder the file lies.
    std::set<std::string> undeletable;
    std::set<std::string> unreadable;
};

// The robot's file system with the faults above.
class FaultyFileSystem : public ForwardingFileSystem {
  public:
    FaultyFileSystem(FileSystem& inner, FileFaults faults)
        : ForwardingFileSystem(inner), faults_(std::move(faults)) {}

    // The fault needs the file to exist. An absent file goes on to the inner file system even when
    // its name is listed, so it is reported as that system reports a missing file and not as
    // "Permission denied".
    void ReadFileInto(const std::string& path, std::size_t limit, ReadResult& into) const override {
        if (faults_.unreadable.contains(Name(path)) && Inner().FindFile(path)) {
            into = ReadResult{ReadStatus::Failed, {}, "Permission denied"};
            return;
        }
        Inner().ReadFileInto(path, limit, into);
    }
    // For a listed name the inner file system is never asked, so the file stays on disk and the
    // caller just sees false.
    bool DeleteFile(const std::string& path) override {
        return !faults_.undeletable.contains(Name(path)) && Inner().DeleteFile(path);
    }

  private:
    // Without a slash find_last_of gives npos, and npos + 1 wraps to 0, so the whole path is the
    // name. "data/SmithJo1.ACR" gives "SmithJo1.ACR".
    static std::string Name(const std::string& path) {
        return path.substr(path.find_last_of('/') + 1);
    }

    FileFaults faults_;
};

class CareApplication : public Application {
  public:
    CareApplication(Services& services, const std::map<int, TestCommand>& extra,
                    FileFaults faults = {})
        : files_(services.files, std::move(faults)),
          services_{services.desk,  services.printer, services.settings, files_,
                    services.clock, services.random,  services.collator},
          program_(services_) {
        AddClientCommands(table_);
        AddClientCareCommands(table_);
        for (const auto& [id, command] : extra) {
            table_.Add(id, command);
        }
    }

    // The folder must be set before the index is loaded from it. Only the index of the load result
    // is kept, and the load goes through the faulty file system like the program's other file
    // work.
    bool Start(const std::vector<std::string>&) override {
        program_.dataDirectory = program_.settings().Get("CurrentDir");
        program_.currentYear = CalendarYear(program_.Now());
        program_.clientIndex = LoadClientIndex(program_.files, program_.dataDirectory).index;
        return true;
    }
    bool Ended() const override { return ended_; }
    std::string Title() const override { return "PawLodge.exe - (Using Data in: )"; }
    void Command(int id) override { table_.Run(id, program_); }
    CommandState State(int id) const override { return {table_.Has(id), false}; }
    void ExitButton() override { ended_ = true; }
    void CloseBox() override { ended_ = true; }
    void Timer() override {}
    void Paint(Canvas&) override {}

  private:
    // The order of these members matters: they are initialised from top to bottom, services_ is
    // built with files_ in place of the robot's file system, and program_ is built from services_.
    FaultyFileSystem files_;
    Services services_;
    Program program_;
    CommandTable table_;
    bool ended_ = false;
};

// One client for a fixture: surname, first name, stem and cat names.
inline ClientRecord MakeClient(std::string surname, std::string firstName, std::string stem,
                               std::initializer_list<const char*> cats = {}) {
    ClientRecord record;
    record.surname = std::move(surname);
    record.firstName = std::move(firstName);
    record.stem = std::move(stem);
    record.style = "Mrs";
    // An empty mobile entry still carries its "::" mark; a filled one looks like "mill 2::".
    record.mobile = "::";
    // The loop has no bound of its own, so callers must pass no more names than catName has slots.
    int slot = 0;
    for (const char* cat : cats) {
        record.catName[slot++] = cat;
    }
    return record;
}

class CareTest : public ::testing::Test {
  protected:
    // The setting has to be on disk before the first Run, because Start takes the data folder from
    // "CurrentDir".
    CareTest() {
        std::filesystem::create_directories(Folder());
        Settings settings(folder_.File("MEWSTER.INI"));
        settings.Set("CurrentDir", DataDirectory());
    }

    std::string Folder() const { return folder_.File("data"); }
    // The closing slash is needed: Path appends the file name directly.
    std::string DataDirectory() const { return Folder() + "/"; }
    std::string Path(const std::string& name) const { return DataDirectory() + name; }

    // A failing ASSERT leaves only this helper. The test is marked as failed but carries on with
    // its next statement.
    void Save(const ClientRecord& record) {
        ASSERT_TRUE(SaveClientRecord(disk_, DataDirectory(), record.stem, record).ok);
    }
    // Writes an index with these clients in this order.
    void SaveIndex(const std::string& name, const std::vector<ClientRecord>& clients) {
        ClientIndex index;
        index.printDialogOption = 1;
        // Entries keep the order of the list. If one is refused, the ASSERT returns before the
        // file is written.
        for (const ClientRecord& c : clients) {
            ASSERT_TRUE(AppendClientEntry(index, c.surname, c.stem));
        }
        ASSERT_TRUE(disk_.WriteFileAtomic(Path(name), EncodeClientIndex(index)).ok);
    }
    // Saves every record and lists them in the active index.
    void Register(const std::vector<ClientRecord>& clients) {
        for (const ClientRecord& c : clients) {
            Save(c);
        }
        SaveIndex("FIDEX.CTL", clients);
    }
    // Replaces the whole past index and leaves the active one alone, so a client who was
    // registered before is then listed in both.
    void Hide(const std::vector<ClientRecord>& clients) {
        for (const ClientRecord& c : clients) {
            Save(c);
        }
        SaveIndex("OFIDEX.CTL", clients);
    }

    void Write(const std::string& name, const std::string& bytes) {
        ASSERT_TRUE(disk_.WriteFileAtomic(Path(name), bytes).ok);
    }
    bool Exists(const std::string& name) const { return std::filesystem::exists(Path(name)); }
    // Binary mode keeps "\r\n" as stored. A missing file reads as an empty string, so use Exists
    // to tell it from an empty file.
    std::string Read(const std::string& name) const {
        std::ifstream in(Path(name), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    ClientIndex ReadIndex(const std::string& name) const { return DecodeClientIndex(Read(name)); }
    ClientRecord ReadClient(const std::string& stem) const {
        return DecodeClientRecord(Read(stem + ".DAT"));
    }

    // Runs the script after "start"; fails the test when the script fails.
    RobotResult Run(const std::string& script) {
        RobotOptions options = folder_.Options();
        // The clock is fixed so that texts with a date can be compared; this day is the "Friday
        // 18/12/2026" of the past clients caption.
        options.now = ParseRobotTime("2026-12-18 10:00:00");
        RobotResult result =
            RunRobotScript("start\n" + script, options, [this](Services& services) {
                return std::make_unique<CareApplication>(services, commands_, faults_);
            });
        // EXPECT lets the function go on, so the caller still gets the result of a failed script.
        EXPECT_EQ(result.exitStatus, 0) << result.Errors() << "\n" << result.transcript;
        return result;
    }

    // "Client Index" and "Matching Clients" choosing the first client whose
    // surname begins with `name`.
    static std::string Pick(const std::string& name) {
        // The name goes between the quotes as it stands, so it must not contain a quote mark
        // itself.
        return "dialog 4\n  set 102 \"" + name + "\"\n  press 1\ndialog 2\n  press 1\n";
    }

    // Extra commands by id, and below them the faults. Both are handed over when the application
    // is made, so a test must fill them before it calls Run.
    std::map<int, TestCommand> commands_;
    FileFaults faults_;
    RobotFolder folder_;
    DiskFileSystem disk_;
};

}  // namespace pawlodge::testing
