#pragma once
// pawlodge-robot as a library: runs a script against the program logic with a
// scripted desk and printer, and gives back the exit status, the failures and
// the transcript. Tests of every area run scripts in-process through it.

#include <cstdint>
#include <functional>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ui/application.h"
#include "ui/printer.h"
#include "ui/services.h"

namespace pawlodge {

using ApplicationFactory = std::function<std::unique_ptr<Application>(Services&)>;

struct RobotOptions {
    // Local wall-clock time when the script starts, in seconds since
    // 1970-01-01 00:00 UTC (see ParseRobotTime); default: the real time.
    std::optional<std::int64_t> now;
    // Seed of the random source; default: the clock's starting time.
    std::optional<std::uint32_t> seed;
    int dpi = 600;  // resolution of the simulated printer, both axes
    // The settings file; empty: PAWLODGE_INI, else DefaultSettingsPath().
    std::string settingsPath;
    // What ${WORK} and ${HERE} stand for; ${WORK} defaults to PAWLODGE_WORK.
    std::optional<std::string> work;
    std::optional<std::string> here;
    // Named in failure messages ("NAME:LINE: ..."); empty: "line LINE: ...".
    std::string scriptName;
    // The transcript is also streamed here, line by line, as it is written.
    std::ostream* transcript = nullptr;
    // Every failure is told here as it happens (nullptr: nowhere).
    std::ostream* errors = &std::cerr;
    // Called for every job that printed, numbered from 1 (the PDF output).
    std::function<void(const PrintJob& job, int number)> onPrinted;
};

struct RobotFailure {
    int line = 0;  // the script line (0: none, e.g. an unreadable script file)
    std::string message;
};

struct RecordedPrintJob {
    std::string title;  // Windows-1252
    bool withDialog = false;
    PrintOutcome outcome = PrintOutcome::Printed;
    std::vector<PageLine> lines;
};

struct RobotResult {
    // 0: the script ran to its end and every expectation held; 1: an
    // expectation failed, the program did what the script did not expect, or
    // the script ended while the program waited; 2: a syntax error.
    int exitStatus = 0;
    std::vector<RobotFailure> failures;
    std::string transcript;  // UTF-8
    std::vector<RecordedPrintJob> jobs;
    int runs = 0;

    // Every failure as "line N: MESSAGE", one a line.
    std::string Errors() const;
};

RobotResult RunRobotScript(std::string_view script, const RobotOptions& options = {},
                           ApplicationFactory factory = MakeApplication);

// Reads the script file first; ${HERE} is its folder unless the options say.
RobotResult RunRobotScriptFile(const std::string& path, RobotOptions options = {},
                               ApplicationFactory factory = MakeApplication);

// "YYYY-MM-DD HH:MM:SS" as local time (TZ honoured); nullopt when malformed.
std::optional<std::int64_t> ParseRobotTime(std::string_view text);

}  // namespace pawlodge
