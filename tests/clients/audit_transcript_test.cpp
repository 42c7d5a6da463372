// The scenario scripts of tests/scenarios/audit run once more in-process, so
// that what a script cannot assert by itself (the icon and buttons of a
// message box) is checked in the transcript: every comment line "#> TEXT" of
// a script is a transcript line that must appear, in the order given.

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "ui/robot/robot.h"

namespace pawlodge {
namespace {

namespace fs = std::filesystem;

// Runs each marked script through the robot and searches its transcript for the marked lines.
// AuditScripts collects the path, first line and marked lines of every script, and the test takes
// the clock and the random seed from that first line. Each script gets a fresh work folder of its
// own. Other transcript lines may stand between the marked ones. The time zone belongs to the
// whole process, so ScopedZone must outlive the loop and put the old one back afterwards.
class ScopedZone {
  public:
    explicit ScopedZone(const char* zone) {
        if (const char* old = std::getenv("TZ")) {
            // The text is copied because setenv may invalidate the pointer that getenv returned.
            old_ = old;
        }
        ::setenv("TZ", zone, 1);
        ::tzset();
    }
    ~ScopedZone() {
        // An unset TZ is remembered as no value, so it is removed again and not set to an empty
        // text, which would mean something else.
        if (old_) {
            ::setenv("TZ", old_->c_str(), 1);
        } else {
            ::unsetenv("TZ");
        }
        ::tzset();
    }

  private:
    std::optional<std::string> old_;
};

struct AuditScript {
    std::string path;
    std::string firstLine;
    std::vector<std::string> expected;  // the "#> " lines
};

std::vector<AuditScript> AuditScripts() {
    std::vector<AuditScript> scripts;
    const fs::path folder = fs::path(PAWLODGE_SOURCE_DIR) / "tests" / "scenarios" / "audit";
    // A missing folder gives an empty list, which the test then reports as a failure.
    if (!fs::is_directory(folder)) {
        return scripts;
    }
    // The directory is walked in no fixed order, so scripts cannot build on one another.
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        if (entry.path().extension() != ".robot") {
            continue;
        }
        AuditScript script;
        script.path = entry.path().string();
        std::ifstream in(entry.path());
        std::string line;
        bool first = true;
        while (std::getline(in, line)) {
            if (first) {
                script.firstLine = line;
                first = false;
            }
            // Marks may be indented but need the blank after the sign: "  #> OK" asks for the line
            // "OK", while "#>OK" is an ordinary comment.
            const std::size_t start = line.find_first_not_of(" \t");
            if (start != std::string::npos && line.compare(start, 3, "#> ") == 0) {
                script.expected.push_back(line.substr(start + 3));
            }
        }
        // A script without marks is dropped here and is not run by this test at all.
        if (!script.expected.empty()) {
            scripts.push_back(std::move(script));
        }
    }
    return scripts;
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        lines.push_back(line);
    }
    return lines;
}

TEST(AuditScenarios, TranscriptsHoldTheMarkedLines) {
    // The guard needs a name: an unnamed one would be destroyed at the end of this statement. It
    // comes before the start time is parsed.
    const ScopedZone zone("Europe/London");
    const std::vector<AuditScript> scripts = AuditScripts();
    ASSERT_FALSE(scripts.empty());
    for (const AuditScript& script : scripts) {
        SCOPED_TRACE(script.path);
        // The process id keeps test programs running side by side out of each other's folders.
        const fs::path work = fs::temp_directory_path() /
                              ("pawlodge-audit-" + std::to_string(::getpid()) + "-" +
                               fs::path(script.path).stem().string());
        fs::remove_all(work);
        fs::create_directories(work);

        RobotOptions options;
        options.work = work.string();
        options.settingsPath = (work / "MEWSTER.INI").string();
        options.scriptName = script.path;
        std::smatch match;
        // Without this option the robot's default time stays in force, and the same goes for the
        // seed below.
        if (std::regex_search(script.firstLine, match, std::regex("--now \"([^\"]+)\""))) {
            options.now = ParseRobotTime(match[1].str());
        }
        if (std::regex_search(script.firstLine, match, std::regex("--seed ([0-9]+)"))) {
            options.seed = static_cast<std::uint32_t>(std::stoul(match[1].str()));
        }
        const RobotResult result = RunRobotScriptFile(script.path, options);
        EXPECT_EQ(result.exitStatus, 0) << result.Errors();

        const std::vector<std::string> transcript = Lines(result.transcript);
        // The position is kept from one wanted line to the next, which is what enforces the order.
        std::size_t at = 0;
        for (const std::string& wanted : script.expected) {
            while (at < transcript.size() && transcript[at] != wanted) {
                ++at;
            }
            EXPECT_LT(at, transcript.size()) << "missing, or out of order: " << wanted;
            // After a miss the position is at the end, so every later line would fail as well and
            // bury the first cause.
            if (at == transcript.size()) {
                break;
            }
            // Steps past the line just found, so two equal marks need two transcript lines. With
            // A, B, A in the transcript and A wanted twice, the position goes to 1 and then to 3.
            ++at;
        }
        fs::remove_all(work);
    }
}

}  // namespace
}  // namespace pawlodge
