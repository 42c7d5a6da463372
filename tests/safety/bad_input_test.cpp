// Bad input at every dialog with edits: each dialog is reached through its
// command, every edit gets the longest text its limit allows (letters, then
// digits), an empty text, blanks only, the characters file names cannot hold,
// climbing paths and bytes outside plain ASCII; OK is pressed and whatever the
// program shows is answered. The program must not fail, and must write
// nothing outside the data folder.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <string>
#include <vector>

#include "tests/safety/robot_answers.h"
#include "tests/safety/safety_data_set.h"
#include "tests/safety/safety_folder.h"
#include "ui/dialog_template.h"

namespace pawlodge::testing {
namespace {

// Where the dialog under test is reached from: the command line of the start,
// the command, and the statements between the command and the dialog.
struct Route {
    int dialog;
    const char* what;
    std::string start;  // arguments of "start"
    int command;        // 0: the dialog opens at start-up
    std::string path;   // one statement a line, ending where the dialog opens
    // The dialog names the folder of a data set: the program may make that
    // folder (empty: the data set is used from the next start).
    bool namesDataFolder = false;
    // Statements inside the dialog before the typing (a choice that shows
    // the edits), and edits left as those statements set them.
    std::string inside = "";
    std::vector<int> keep = {};
};

// "Client Index" and "Matching Clients" choosing Adams.
const std::string kPickAdams = "dialog 4\nset 102 \"Adams\"\npress 1\ndialog 2\npress 1\n";

std::vector<Route> Routes() {
    return {
        {1, "Directory Setup", "-fdc", 0, "", true},
        {30, "Change Data Source", "", 11842, "", true},
        {4, "Client Index", "", 11859, ""},
        {1100, "Full Client Information (new)", "", 11853, ""},
        {1100, "Full Client Information (edit)", "", 11854, kPickAdams},
        {50, "Change to Cats noted.", "", 11854,
         kPickAdams + "dialog 1100\nset 111 \"\"\npress 1\n"},
        {45, "Note Book", "", 11866, kPickAdams},
        {62, "Auto Memo", "", 11868, kPickAdams},
        {37, "Global Search", "", 11777, ""},
        {14, "Setup Daily Board Rates", "", 942, ""},
        {13, "Establishment Details", "", 11843, ""},
        {23, "Pound/Euro Exchange Rate", "", 11846, ""},
        {15, "Initial Receipt Number", "", 943, ""},
        {77, "Set Standard Extra", "", 11880, ""},
        {80, "Account Note", "", 11882, ""},
        {8, "Account Preparation", "", 11851, kPickAdams},
        {47, "New Dates for Account", "", 11851, kPickAdams + "dialog 8\npress 116\n"},
        {59, "Account Search", "", 11867, ""},
        {6, "Check-in", "", 11857, kPickAdams},
        {70, "Client Usage", "", 11874, ""},
        {82, "Inactive Clients", "", 11884, ""},
        {42, "Backup Options (another drive)", "", 11858, "", false, "tick 104\n"},
        {42,
         "Backup Options (drive C, folder name)",
         "",
         11858,
         "",
         false,
         "tick 104\nset 111 \"C\"\n",
         {111}},
        {42, "Backup Options (floppy)", "", 11858, "", false, "tick 103\n"},
    };
}

// The button that carries out a dialog: OK, or the one that does its work.
int AcceptButton(int dialog) {
    return dialog == 37 ? 118 : kIdOk;  // Global Search: "Search"
}

struct BadInput {
    const char* name;
    std::string (*make)(int limit);
};

int Length(int limit) {
    return limit > 0 ? limit : 2000;  // an edit without a limit takes a long text
}

const std::vector<BadInput>& BadInputs() {
    static const std::vector<BadInput> inputs = {
        {"longest letters", [](int limit) { return std::string(Length(limit), 'W'); }},
        {"longest digits", [](int limit) { return std::string(Length(limit), '9'); }},
        {"empty", [](int) { return std::string(); }},
        {"blanks", [](int limit) { return std::string(Length(limit), ' '); }},
        {"file name characters",
         [](int limit) { return std::string("x/\\:*?\"<>|..").substr(0, Length(limit)); }},
        {"climbing path", [](int limit) { return std::string("../..").substr(0, Length(limit)); }},
        {"bytes",
         [](int limit) {
             return std::string("\x80\xA3\xFF\x81\x01\t-1").substr(0, Length(limit));
         }},
    };
    return inputs;
}

// A script string: quotes and backslashes escaped, other bytes as \xHH.
std::string Quoted(const std::string& text) {
    std::string out = "\"";
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (byte < 0x20 || byte >= 0x7F) {
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\x%02X", byte);
            out += hex;
        } else {
            out += c;
        }
    }
    return out + "\"";
}

std::vector<ScriptLine> ScriptFor(const Route& route, const BadInput& input) {
    std::vector<ScriptLine> lines;
    lines.push_back({"start" + (route.start.empty() ? "" : " " + route.start)});
    if (route.command != 0) {
        lines.push_back({"command " + std::to_string(route.command)});
    }
    for (const std::string& line : LinesOf(route.path)) {
        lines.push_back({line});
    }
    lines.push_back({"dialog " + std::to_string(route.dialog)});
    for (const std::string& line : LinesOf(route.inside)) {
        lines.push_back({line});
    }
    const DialogTemplate* dialog = FindDialogTemplate(route.dialog);
    for (const ControlTemplate& c : dialog->controls) {
        const bool kept = std::find(route.keep.begin(), route.keep.end(), c.id) != route.keep.end();
        // Visibility is left to the program: an edit it hides is refused and left out.
        const bool typable =
            (c.kind == ControlKind::Edit || c.kind == ControlKind::Memo) && !c.readOnly && !kept;
        if (typable) {
            lines.push_back(
                {"set " + std::to_string(c.id) + " " + Quoted(input.make(c.limit)), true});
        }
    }
    lines.push_back({"press " + std::to_string(AcceptButton(route.dialog))});
    return lines;
}

// Names in a snapshot that lie outside the given folders (relative names,
// folders with a "/" at the end) and are not the settings file.
std::map<std::string, std::string> Outside(const std::map<std::string, std::string>& files,
                                           const std::vector<std::string>& allowed) {
    std::map<std::string, std::string> out;
    for (const auto& [name, bytes] : files) {
        bool inside = false;
        for (const std::string& folder : allowed) {
            inside = inside || name.rfind(folder, 0) == 0 || folder.rfind(name, 0) == 0;
        }
        if (!inside) {
            out[name] = bytes;
        }
    }
    return out;
}

// The changes less the folders that were made (a new, empty data folder and
// the folders on its way).
std::string WithoutNewFolders(const std::string& changes) {
    std::string kept;
    std::size_t from = 0;
    while (from < changes.size()) {
        const std::size_t end = changes.find('\n', from);
        const std::string line = changes.substr(from, end - from);
        if (!(line.rfind("added: ", 0) == 0 && line.back() == '/')) {
            kept += line + "\n";
        }
        from = end + 1;
    }
    return kept;
}

// The file system's top folder, where an absolute path typed would land.
std::vector<std::string> TopFolder() {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator("/")) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

// What the program may change: the data folder, the folders the backup
// drives stand for and the settings file.
const std::vector<std::string> kMayChange = {"outer/work/data/", "outer/work/drives/",
                                             "outer/work/MEWSTER.INI"};

// Faults found here and reported to the owner of the code; each is still run,
// and the test says so when one is mended. None at present.
struct KnownFault {
    const char* route;
    const char* input;
};
const std::vector<KnownFault> kKnownFaults = {};

bool IsKnownFault(const Route& route, const BadInput& input) {
    return std::any_of(kKnownFaults.begin(), kKnownFaults.end(), [&](const KnownFault& f) {
        return std::string(f.route) == route.what && std::string(f.input) == input.name;
    });
}

// Inputs the program must refuse with a message of its own (its caption).
struct Refusal {
    const char* route;
    const char* input;
    const char* caption;
};
const std::vector<Refusal> kRefusals = {
    // A backup folder name that climbs out of the drive's folder: the backup
    // once went to drives/C/../../, and after a Yes to "already holds files
    // that are not a PawLodge backup. Delete them and back up there?" the
    // files of the person's own folder there were deleted.
    {"Backup Options (drive C, folder name)", "climbing path", "Folder Name Error"},
    {"Backup Options (drive C, folder name)", "file name characters", "Folder Name Error"},
};

const Refusal* RefusalOf(const Route& route, const BadInput& input) {
    for (const Refusal& r : kRefusals) {
        if (std::string(r.route) == route.what && std::string(r.input) == input.name) {
            return &r;
        }
    }
    return nullptr;
}

// The program runs in the work folder, so that a relative path it is given
// lands inside the test's own folder; this goes back to the folder before.
class InFolder {
  public:
    InFolder() : before_(std::filesystem::current_path()) {}
    ~InFolder() { std::filesystem::current_path(before_); }

  private:
    std::filesystem::path before_;
};

TEST(BadInput, EveryDialogTakesAnyTextWithoutFailingOrWritingOutsideTheData) {
    int inputsTried = 0;
    int casesRun = 0;
    int runs = 0;
    int knownFaults = 0;
    std::size_t refusalsChecked = 0;
    std::map<int, bool> covered;
    const std::vector<std::string> rootBefore = TopFolder();
    for (const Route& route : Routes()) {
        ASSERT_NE(FindDialogTemplate(route.dialog), nullptr) << route.what;
        for (const BadInput& input : BadInputs()) {
            SafetyFolder folder(FastBase(), "outer/work");
            const std::string work = folder.Path();
            // The data set, with drives for the backups inside the work folder.
            const auto prepare = [&folder, &work] {
                std::filesystem::remove_all(work);
                std::filesystem::create_directories(folder.DataDirectory());
                std::filesystem::current_path(work);  // the folder made anew
                WriteSafetyDataSet(folder);
                // Files of other programs beside the data, which nothing may touch.
                std::filesystem::create_directories(work + "/letters");
                for (const std::string& bystander :
                     {work + "/letters/letter.txt", work + "/notes.txt",
                      folder.Root() + "/outer/notes.txt", folder.Root() + "/notes.txt"}) {
                    std::ofstream(bystander) << "not the program's";
                }
                Settings settings(folder.File("MEWSTER.INI"));
                for (const char* drive : {"A", "C", "D", "E"}) {
                    const std::string path = work + "/drives/" + drive;
                    std::filesystem::create_directories(path);
                    settings.Set(drive, path, "Drives");
                }
            };
            const InFolder back;
            prepare();
            const auto before = SnapshotOf(folder.Root());
            RobotAnswers answers(SafetyRobotOptions(folder), prepare, route.dialog);
            const AnsweredRun run = answers.Run(ScriptFor(route, input));
            const auto after = SnapshotOf(folder.Root());
            ++casesRun;
            runs += run.runs;
            inputsTried += TypedInputs(run);
            covered[route.dialog] = true;

            const std::string where = std::string(route.what) + ", " + input.name;
            EXPECT_FALSE(run.crashed) << where << ": " << run.trouble << "\n" << run.Script();
            EXPECT_EQ(run.trouble, "") << where << "\n" << run.Script() << run.result.transcript;
            EXPECT_NE(
                run.result.transcript.find("\ndialog " + std::to_string(route.dialog) + " \""),
                std::string::npos)
                << where << ": the dialog was not reached";
            // Only the data folder, the backup drives and the settings file
            // may change.
            std::string changes =
                SnapshotChanges(Outside(before, kMayChange), Outside(after, kMayChange));
            if (route.namesDataFolder) {
                changes = WithoutNewFolders(changes);
            }
            if (IsKnownFault(route, input)) {
                ++knownFaults;
                EXPECT_NE(changes, "") << where << " no longer writes outside the data: take it "
                                       << "off the list of known faults";
                std::cout << "[ known    ] " << where << ":\n" << changes;
            } else {
                EXPECT_EQ(changes, "") << where << "\n" << run.Script();
            }
            if (const Refusal* refusal = RefusalOf(route, input)) {
                ++refusalsChecked;
                EXPECT_NE(run.result.transcript.find("\" \"" + std::string(refusal->caption) +
                                                     "\" buttons="),
                          std::string::npos)
                    << where << ": not refused with \"" << refusal->caption << "\"\n"
                    << run.result.transcript;
            }
        }
    }
    EXPECT_EQ(refusalsChecked, kRefusals.size()) << "a refusal names no route and input here";
    EXPECT_EQ(TopFolder(), rootBefore) << "something was written at the top of the file system";
    std::cout << "[ figures  ] bad inputs tried: " << inputsTried << " in " << casesRun
              << " cases on " << covered.size() << " dialogs (" << runs
              << " robot runs); known faults: " << knownFaults << "\n";
    RecordProperty("bad_inputs_tried", inputsTried);
    RecordProperty("known_faults", knownFaults);
}

// Every template with an edit a person can type into is reached above,
// except these, which no command opens with typing of one's own.
TEST(BadInput, EveryDialogWithEditsIsCovered) {
    std::map<int, bool> routed;
    for (const Route& route : Routes()) {
        routed[route.dialog] = true;
    }
    std::vector<int> missing;
    for (const DialogTemplate& t : AllDialogTemplates()) {
        const bool typable = std::any_of(t.controls.begin(), t.controls.end(), [](const auto& c) {
            return (c.kind == ControlKind::Edit || c.kind == ControlKind::Memo) && !c.readOnly;
        });
        if (typable && !routed[t.id]) {
            missing.push_back(t.id);
        }
    }
    EXPECT_TRUE(missing.empty()) << "dialogs with edits no route reaches: "
                                 << ::testing::PrintToString(missing);
}

}  // namespace
}  // namespace pawlodge::testing
