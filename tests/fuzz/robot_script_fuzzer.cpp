// Any text as a robot script: it parses into statements or one syntax error,
// with line numbers inside the script.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "tests/fuzz/fuzz_check.h"
#include "ui/robot/script.h"

using pawlodge::fuzz::Require;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    pawlodge::robot::ScriptVariables variables;
    if (size > 0 && data[0] % 2 == 0) {
        variables.work = "/tmp/work";
        variables.here = "/tmp/here";
    }
    const pawlodge::robot::ParseResult result = pawlodge::robot::ParseScript(text, variables);
    if (result.error) {
        Require(result.error->line >= 0, "a syntax error before the first line");
        Require(!result.error->message.empty(), "a syntax error without a message");
    } else {
        int last = 0;
        for (const pawlodge::robot::Statement& s : result.script.statements) {
            Require(s.line > last && s.line <= result.script.lineCount,
                    "a statement's line is out of order or past the end");
            last = s.line;
        }
    }
    // The word readers on their own.
    pawlodge::robot::ParseInteger(text);
    pawlodge::robot::ParseReal(text);
    pawlodge::robot::ParseHexBytes(text);
    pawlodge::robot::ParseLocalTime(text);
    return 0;
}
