/*
 * Turns a script, given as text or as a file, into a RobotResult. The file entry reads the bytes,
 * fills in the folder and name the options leave open, and passes everything to the text entry.
 * That one parses the whole script before it makes a Session, so a syntax error gives status 2
 * without any statement being run. Failures found before the session exists go both into the
 * result and to the errors stream.
 */
#include "ui/robot/robot.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "ui/robot/script.h"
#include "ui/robot/session.h"

namespace pawlodge {

std::string RobotResult::Errors() const {
    std::string out;
    for (const RobotFailure& f : failures) {
        out += "line " + std::to_string(f.line) + ": " + f.message + "\n";
    }
    return out;
}

std::optional<std::int64_t> ParseRobotTime(std::string_view text) {
    return robot::ParseLocalTime(text);
}

RobotResult RunRobotScript(std::string_view script, const RobotOptions& options,
                           ApplicationFactory factory) {
    robot::ScriptVariables variables;
    variables.work = options.work;
    // The option wins over the environment. With neither, the variable stays unset, which differs
    // from an empty one.
    if (!variables.work) {
        if (const char* work = std::getenv("PAWLODGE_WORK")) {
            variables.work = work;
        }
    }
    variables.here = options.here;
    robot::ParseResult parsed = robot::ParseScript(script, variables);
    if (parsed.error) {
        RobotResult result;
        result.exitStatus = 2;
        const std::string message = "syntax error: " + parsed.error->message;
        result.failures.push_back({parsed.error->line, message});
        if (options.errors != nullptr) {
            *options.errors << robot::FailurePlace(options.scriptName, parsed.error->line) << ": "
                            << message << std::endl;
        }
        return result;
    }
    // The parsed script and the factory are moved into the session, so neither may be used here
    // afterwards.
    robot::Session session(std::move(parsed.script), options, std::move(factory));
    return session.Run();
}

RobotResult RunRobotScriptFile(const std::string& path, RobotOptions options,
                               ApplicationFactory factory) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        RobotResult result;
        result.exitStatus = 2;
        result.failures.push_back({0, "cannot read the script " + path});
        if (options.errors != nullptr) {
            *options.errors << path << ": cannot read the script" << std::endl;
        }
        return result;
    }
    std::ostringstream text;
    text << in.rdbuf();
    // The path is made absolute first because a bare file name has an empty parent; this way it
    // yields the current folder. options is a copy, so the caller's own stays unchanged.
    if (!options.here) {
        const std::filesystem::path folder =
            std::filesystem::absolute(std::filesystem::path(path)).parent_path();
        options.here = folder.string();
    }
    if (options.scriptName.empty()) {
        options.scriptName = path;
    }
    return RunRobotScript(text.str(), options, std::move(factory));
}

}  // namespace pawlodge
