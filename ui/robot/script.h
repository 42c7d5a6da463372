#pragma once
// A robot script, read and checked whole before anything runs: one statement
// per line, its words and strings already converted to the program's bytes.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pawlodge::robot {

enum class Op {
    // Runs of the program (the program waits for a command).
    Start,
    Ended,
    Command,
    Enabled,
    Disabled,
    Checked,
    Unchecked,
    Exit,
    Close,
    Timer,
    // Answers to what the program shows.
    Dialog,
    Message,
    Print,
    Setup,
    Browse,
    // Inside a dialog.
    Set,
    Tick,
    Untick,
    Select,
    DoubleClick,
    Press,
    Cancel,
    ExpectControl,
    Snapshot,
    // The main window's title outside a dialog, the dialog's inside one.
    ExpectTitle,
    // Allowed anywhere: the clock, the files and settings, the last print job.
    Now,
    Advance,
    Ini,
    Folder,
    File,
    FileHex,
    Copy,
    Remove,
    Remember,
    FreeSpace,
    ExpectFile,
    ExpectSetting,
    Line,
    Lines,
};

// Where a statement may stand.
enum class Place { Program, Answer, Dialog, Title, Anywhere };
Place PlaceOf(Op op);

struct Token {
    bool quoted = false;                         // a string (else a bare word)
    std::string text;                            // strings: Windows-1252 bytes, variables expanded
    bool IsStar() const { return text == "*"; }  // matches any string
    bool Matches(std::string_view actual) const { return IsStar() || text == actual; }
};

struct Statement {
    int line = 0;
    Op op = Op::Start;
    std::string source;  // the line as written, trimmed (UTF-8)
    std::vector<Token> args;

    std::size_t Count() const { return args.size(); }
    const std::string& Text(std::size_t i) const { return args[i].text; }
    bool Is(std::size_t i, std::string_view word) const {
        return i < args.size() && !args[i].quoted && args[i].text == word;
    }
    bool IsString(std::size_t i) const { return i < args.size() && args[i].quoted; }
    // Numbers were checked by the parser.
    std::int64_t Number(std::size_t i) const;
    double Real(std::size_t i) const;
};

struct Script {
    std::vector<Statement> statements;
    int lineCount = 0;
};

struct SyntaxError {
    int line = 0;
    std::string message;
};

// What a script's strings may refer to as ${WORK} and ${HERE}.
struct ScriptVariables {
    std::optional<std::string> work;  // PAWLODGE_WORK
    std::optional<std::string> here;  // the folder of the script file
};

struct ParseResult {
    Script script;
    std::optional<SyntaxError> error;
};

ParseResult ParseScript(std::string_view text, const ScriptVariables& variables);

// "YYYY-MM-DD HH:MM:SS" as local wall-clock time (TZ honoured), in seconds
// since 1970-01-01 00:00 UTC; nullopt when the text is not such a time.
std::optional<std::int64_t> ParseLocalTime(std::string_view text);

std::optional<std::int64_t> ParseInteger(std::string_view text);
std::optional<double> ParseReal(std::string_view text);
// Hex digits in pairs, blanks between them allowed.
std::optional<std::string> ParseHexBytes(std::string_view text);

}  // namespace pawlodge::robot
