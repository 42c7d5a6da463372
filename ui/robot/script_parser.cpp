// Reads a script and checks every statement's shape, so that a mistake in the
// script stops it before the program runs at all.

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <map>

#include "ui/robot/script.h"
#include "ui/robot/script_lexer.h"

namespace pawlodge::robot {

namespace {

// Keywords as a script writes them, built once on first use. ExpectTitle, ExpectSetting and
// ExpectFile are absent because they all begin with "expect"; CheckExpect tells them apart by the
// next word.
const std::map<std::string, Op, std::less<>>& OpNames() {
    static const std::map<std::string, Op, std::less<>> names = {
        {"start", Op::Start},
        {"ended", Op::Ended},
        {"command", Op::Command},
        {"enabled", Op::Enabled},
        {"disabled", Op::Disabled},
        {"checked", Op::Checked},
        {"unchecked", Op::Unchecked},
        {"exit", Op::Exit},
        {"close", Op::Close},
        {"timer", Op::Timer},
        {"now", Op::Now},
        {"advance", Op::Advance},
        {"dialog", Op::Dialog},
        {"message", Op::Message},
        {"print", Op::Print},
        {"setup", Op::Setup},
        {"browse", Op::Browse},
        {"set", Op::Set},
        {"tick", Op::Tick},
        {"untick", Op::Untick},
        {"select", Op::Select},
        {"dblclick", Op::DoubleClick},
        {"press", Op::Press},
        {"cancel", Op::Cancel},
        {"expect", Op::ExpectControl},
        {"snapshot", Op::Snapshot},
        {"ini", Op::Ini},
        {"folder", Op::Folder},
        {"file", Op::File},
        {"filehex", Op::FileHex},
        {"copy", Op::Copy},
        {"remove", Op::Remove},
        {"remember", Op::Remember},
        {"freespace", Op::FreeSpace},
        {"line", Op::Line},
        {"lines", Op::Lines},
    };
    return names;
}

// Checks the arguments of one statement; the text of the first fault, or empty.
class Shape {
  public:
    // Keeps a reference, so it sees later changes to the statement. The tests on an argument also
    // check that it exists, so they can be asked about an index past the end and simply answer
    // false.
    explicit Shape(const Statement& s) : s_(s) {}

    // A quoted number does not count: "5" in quotes is a string, which is how `select` and
    // `dialog` tell a number from a text.
    bool Number(std::size_t i) const {
        return i < s_.Count() && !s_.args[i].quoted && ParseInteger(s_.Text(i)).has_value();
    }
    bool Real(std::size_t i) const {
        return i < s_.Count() && !s_.args[i].quoted && ParseReal(s_.Text(i)).has_value();
    }
    bool String(std::size_t i) const { return s_.IsString(i); }
    bool StringOrStar(std::size_t i) const { return String(i) || s_.Is(i, "*"); }
    bool Word(std::size_t i, std::initializer_list<std::string_view> words) const {
        for (const auto w : words) {
            if (s_.Is(i, w)) {
                return true;
            }
        }
        return false;
    }
    bool Count(std::size_t n) const { return s_.Count() == n; }

  private:
    const Statement& s_;
};

// Changes the statement as well as checking it: `expect file "a.txt" size 10` becomes ExpectFile
// with the arguments "a.txt", size and 10. Code that runs the statement can thus count arguments
// from the first real one. The result is empty when the shape fits, as in the other checks here.
std::string CheckExpect(Statement& s) {
    // Only bare words match, and a control expectation begins with a number, so the forms cannot
    // be confused.
    if (s.Is(0, "title") || s.Is(0, "setting") || s.Is(0, "file")) {
        // The second word says what is expected; the arguments follow it.
        s.op = s.Is(0, "title")     ? Op::ExpectTitle
               : s.Is(0, "setting") ? Op::ExpectSetting
                                    : Op::ExpectFile;
        s.args.erase(s.args.begin());
    }
    const Shape a(s);
    switch (s.op) {
        case Op::ExpectTitle:
            return a.Count(1) && a.String(0) ? "" : "expect title \"TEXT\"";
        case Op::ExpectSetting:
            return a.Count(2) && a.String(0) && (a.String(1) || a.Word(1, {"absent"}))
                       ? ""
                       : "expect setting \"KEY\" \"VALUE\"|absent";
        case Op::ExpectFile: {
            const char* const usage =
                "expect file \"PATH\" exists|missing|unchanged, size N, hex OFFSET \"HEX\", "
                "text OFFSET \"TEXT\", int32 OFFSET N, float OFFSET VALUE, content \"TEXT\" or "
                "same \"OTHER\"";
            if (!a.String(0)) {
                return usage;
            }
            // The forms are told apart by argument count first: two for a plain state, three for a
            // size or a comparison, four when an offset is given.
            if (a.Count(2) && a.Word(1, {"exists", "missing", "unchanged"})) {
                return "";
            }
            if (a.Count(3) && ((s.Is(1, "size") && a.Number(2)) ||
                               (a.Word(1, {"content", "same"}) && a.String(2)))) {
                return "";
            }
            if (a.Count(4) && a.Number(2)) {
                if (s.Is(1, "hex") && a.String(3)) {
                    // The form is right but the digits are not, so this gives a reason instead of
                    // the usage. An odd count such as "0Af" ends up here.
                    return ParseHexBytes(s.Text(3)) ? ""
                                                    : "the hex string needs pairs of hex digits";
                }
                if ((s.Is(1, "text") && a.String(3)) || (s.Is(1, "int32") && a.Number(3)) ||
                    (s.Is(1, "float") && a.Real(3))) {
                    return "";
                }
            }
            return usage;
        }
        default:
            break;
    }
    // Reached only for ExpectControl, where the second argument is either the text in quotes or a
    // bare state word.
    return a.Count(2) && a.Number(0) &&
                   (a.String(1) ||
                    a.Word(1, {"ticked", "unticked", "hidden", "shown", "enabled", "disabled"}))
               ? ""
               : "expect ID \"TEXT\", expect ID ticked|unticked|hidden|shown|enabled|disabled, "
                 "expect title, expect file or expect setting";
}

std::string CheckPrint(const Statement& s) {
    const Shape a(s);
    const char* const usage = "print \"TITLE\" [dialog|nodialog] [ok|cancel|fail]";
    // The title test also refuses a statement without arguments, since there is then no argument
    // 0.
    if (!a.StringOrStar(0) || s.Count() > 3) {
        return usage;
    }
    // Each kind of word may appear once, in either order. `print "A" ok dialog` passes, but `print
    // "A" ok fail` is refused because the outcome has already been given.
    bool dialogSaid = false;
    bool outcomeSaid = false;
    for (std::size_t i = 1; i < s.Count(); ++i) {
        if (a.Word(i, {"dialog", "nodialog"}) && !dialogSaid) {
            dialogSaid = true;
        } else if (a.Word(i, {"ok", "cancel", "fail"}) && !outcomeSaid) {
            outcomeSaid = true;
        } else {
            return usage;
        }
    }
    return "";
}

// The fault in a statement's arguments, or empty when they fit.
std::string CheckShape(Statement& s) {
    const Shape a(s);
    switch (s.op) {
        case Op::Start:
            // Whatever follows `start` is accepted here, in any number and kind.
            return "";
        case Op::Ended:
        case Op::Exit:
        case Op::Close:
        case Op::Timer:
        case Op::Cancel:
        case Op::Snapshot:
            // These short texts complete the word "expected" that ParseScript puts in front of
            // them.
            return a.Count(0) ? "" : "no arguments";
        case Op::Command:
        case Op::Enabled:
        case Op::Disabled:
        case Op::Checked:
        case Op::Unchecked:
        case Op::Tick:
        case Op::Untick:
        case Op::Press:
        case Op::Lines:
            return a.Count(1) && a.Number(0) ? "" : "one number";
        case Op::Advance:
            return a.Count(1) && a.Number(0) ? "" : "advance SECONDS";
        case Op::Now:
            // The time is parsed here only to test it, so a day that does not exist stops the
            // script before it runs.
            return a.Count(1) && a.String(0) && ParseLocalTime(s.Text(0))
                       ? ""
                       : "now \"YYYY-MM-DD HH:MM:SS\"";
        case Op::Dialog:
            return a.Count(1) && (a.Number(0) || a.String(0)) ? ""
                                                              : "dialog ID or dialog \"TITLE\"";
        case Op::Message:
            // Three arguments are refused: the word answer must come with its choice, or both must
            // be left out.
            return (a.Count(2) || (a.Count(4) && s.Is(2, "answer") &&
                                   a.Word(3, {"ok", "yes", "no", "cancel"}))) &&
                           a.StringOrStar(0) && a.StringOrStar(1)
                       ? ""
                       : "message \"TEXT\" \"CAPTION\" [answer ok|yes|no|cancel]";
        case Op::Print:
            return CheckPrint(s);
        case Op::Setup:
            return a.Count(1) && a.Word(0, {"ok", "cancel"}) ? "" : "setup ok|cancel";
        case Op::Browse:
            return a.Count(1) && (a.String(0) || s.Is(0, "cancel")) ? ""
                                                                    : "browse \"FOLDER\"|cancel";
        case Op::Set:
            return a.Count(2) && a.Number(0) && a.String(1) ? "" : "set ID \"TEXT\"";
        case Op::Select:
            // A number and a string are both valid second arguments, so what runs the statement
            // must look at whether the token is quoted.
            return a.Count(2) && a.Number(0) && (a.Number(1) || a.String(1))
                       ? ""
                       : "select ID N or select ID \"PREFIX\"";
        case Op::DoubleClick:
            return a.Count(2) && a.Number(0) && a.Number(1) ? "" : "dblclick ID N";
        case Op::ExpectControl:
            return CheckExpect(s);
        case Op::Ini:
            // Two strings are key and value, three are section, key and value; the first argument
            // therefore changes its meaning with the count.
            return (a.Count(2) || a.Count(3)) && a.String(0) && a.String(1) &&
                           (a.Count(2) || a.String(2))
                       ? ""
                       : "ini \"KEY\" \"VALUE\" or ini \"SECTION\" \"KEY\" \"VALUE\"";
        case Op::Folder:
        case Op::Remove:
        case Op::Remember:
            return a.Count(1) && a.String(0) ? "" : "one string, the path";
        case Op::File:
            return a.Count(2) && a.String(0) && a.String(1) ? "" : "file \"PATH\" \"TEXT\"";
        case Op::FileHex:
            if (!(a.Count(2) && a.String(0) && a.String(1))) {
                return "filehex \"PATH\" \"HEX\"";
            }
            // The bytes are thrown away here; this only proves that the text can be converted
            // later.
            return ParseHexBytes(s.Text(1)) ? "" : "the hex string needs pairs of hex digits";
        case Op::Copy:
            return a.Count(2) && a.String(0) && a.String(1) ? "" : "copy \"FROM\" \"TO\"";
        case Op::FreeSpace:
            // The order matters: Number falls back to 0 for text that is no number, so the shape
            // is tested before the value is compared.
            return a.Count(2) && a.String(0) && a.Number(1) && s.Number(1) >= 0
                       ? ""
                       : "freespace \"FOLDER\" BYTES";
        case Op::Line:
            return a.Count(3) && a.Number(0) && a.StringOrStar(1) && a.StringOrStar(2)
                       ? ""
                       : "line N \"LAYOUT CODE\" \"TEXT\"";
        default:
            return "";
    }
}

}  // namespace

// An op that is not listed falls into the default and may stand anywhere, so a new op that belongs
// to one place must be added here. The three special forms of `expect` are placed by the op
// CheckExpect gave them: a title goes by Title, while files and settings may be checked anywhere.
Place PlaceOf(Op op) {
    switch (op) {
        case Op::Start:
        case Op::Ended:
        case Op::Command:
        case Op::Enabled:
        case Op::Disabled:
        case Op::Checked:
        case Op::Unchecked:
        case Op::Exit:
        case Op::Close:
        case Op::Timer:
            return Place::Program;
        case Op::Dialog:
        case Op::Message:
        case Op::Print:
        case Op::Setup:
        case Op::Browse:
            return Place::Answer;
        case Op::Set:
        case Op::Tick:
        case Op::Untick:
        case Op::Select:
        case Op::DoubleClick:
        case Op::Press:
        case Op::Cancel:
        case Op::ExpectControl:
        case Op::Snapshot:
            return Place::Dialog;
        case Op::ExpectTitle:
            return Place::Title;
        default:
            return Place::Anywhere;
    }
}

// Parses the text again on each call. The argument must exist, as Text does not check the index;
// the fallback of 0 is for text that did not pass the parser's check.
std::int64_t Statement::Number(std::size_t i) const {
    return ParseInteger(Text(i)).value_or(0);
}

double Statement::Real(std::size_t i) const {
    return ParseReal(Text(i)).value_or(0.0);
}

// Decimal digits with an optional minus, filling the whole text: "-12" gives -12, while "12a", "
// 12", "+12" and a number too large for 64 bits give nullopt.
std::optional<std::int64_t> ParseInteger(std::string_view text) {
    std::int64_t value = 0;
    const char* first = text.data();
    const char* last = text.data() + text.size();
    if (text.empty() || text.front() == '+') {
        return std::nullopt;
    }
    const auto [end, error] = std::from_chars(first, last, value, 10);
    // from_chars stops without an error at the first character it cannot use, so the end has to be
    // compared as well.
    if (error != std::errc() || end != last) {
        return std::nullopt;
    }
    return value;
}

std::optional<double> ParseReal(std::string_view text) {
    if (text.empty()) {
        return std::nullopt;
    }
    // strtod alone would also skip leading blanks and accept hex, inf and nan, so the characters
    // are limited first.
    for (const char c : text) {
        if (!((c >= '0' && c <= '9') || c == '-' || c == '+' || c == '.' || c == 'e' || c == 'E')) {
            return std::nullopt;  // no hex, inf or nan
        }
    }
    // strtod needs a terminating zero, which a string_view does not promise.
    const std::string copy(text);
    char* end = nullptr;
    const double value = std::strtod(copy.c_str(), &end);
    // The filter lets through texts such as "1.2.3" or "-", which strtod reads in part or not at
    // all; the end pointer catches them. "1e999" overflows to infinity and is refused by isfinite.
    if (end != copy.c_str() + copy.size() || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

std::optional<std::int64_t> ParseLocalTime(std::string_view text) {
    // Exactly "YYYY-MM-DD HH:MM:SS".
    static constexpr std::string_view kForm = "0000-00-00 00:00:00";
    if (text.size() != kForm.size()) {
        return std::nullopt;
    }
    for (std::size_t i = 0; i < kForm.size(); ++i) {
        const bool digit = text[i] >= '0' && text[i] <= '9';
        // A 0 in the form stands for any digit; the other characters must be the same. This has to
        // come before `field`, which takes its characters to be digits.
        if (kForm[i] == '0' ? !digit : text[i] != kForm[i]) {
            return std::nullopt;
        }
    }
    auto field = [&](std::size_t at, std::size_t length) {
        int value = 0;
        for (std::size_t i = at; i < at + length; ++i) {
            value = value * 10 + (text[i] - '0');
        }
        return value;
    };
    std::tm local{};
    // std::tm counts years from 1900 and months from 0, so "2024-03-09" becomes year 124, month 2,
    // day 9.
    local.tm_year = field(0, 4) - 1900;
    local.tm_mon = field(5, 2) - 1;
    local.tm_mday = field(8, 2);
    local.tm_hour = field(11, 2);
    local.tm_min = field(14, 2);
    local.tm_sec = field(17, 2);
    // A negative value makes mktime work out for itself whether daylight saving time applies at
    // that moment.
    local.tm_isdst = -1;
    // mktime rewrites its argument into a real date, turning 31 April into 1 May, so the fields
    // asked for are kept for comparison. An hour of 24 moves on to the next day and is refused in
    // the same way.
    const std::tm asked = local;
    const std::time_t seconds = std::mktime(&local);
    if (seconds == static_cast<std::time_t>(-1) || local.tm_mday != asked.tm_mday ||
        local.tm_mon != asked.tm_mon || local.tm_year != asked.tm_year) {
        return std::nullopt;  // no such day (31 April, 30 February, ...)
    }
    return static_cast<std::int64_t>(seconds);
}

// Stops at the first fault. The result then holds the error along with the statements read before
// it, and lineCount is still 0, so callers must look at the error before using the script.
ParseResult ParseScript(std::string_view text, const ScriptVariables& variables) {
    ParseResult result;
    int lineNumber = 0;
    std::size_t at = 0;
    while (at < text.size()) {
        std::size_t end = text.find('\n', at);
        if (end == std::string_view::npos) {
            end = text.size();
        }
        const std::string_view raw = text.substr(at, end - at);
        // After a last line without a line feed this goes one past the end, which ends the loop. A
        // line feed at the very end adds no extra line: "a\n" counts as one.
        at = end + 1;
        // Counted before blank lines and comments are skipped, so that reported numbers agree with
        // the lines of the script.
        ++lineNumber;
        const std::string_view line = TrimBlanks(raw);
        // A # opens a comment only as the first character after the blanks; later in a line it is
        // an ordinary character.
        if (line.empty() || line.front() == '#') {
            continue;
        }
        auto fail = [&](const std::string& message) {
            result.error = SyntaxError{lineNumber, message};
            return result;
        };
        LexResult lexed = LexLine(line, variables);
        if (lexed.error) {
            return fail(*lexed.error);
        }
        // There is at least one token here, because the trimmed line was not empty and the lexer
        // reported no error.
        if (lexed.tokens.front().quoted) {
            return fail("a statement begins with a word");
        }
        const auto op = OpNames().find(lexed.tokens.front().text);
        if (op == OpNames().end()) {
            return fail("unknown statement \"" + std::string(lexed.tokens.front().text) + "\"");
        }
        Statement s;
        s.line = lineNumber;
        s.op = op->second;
        s.source = std::string(line);
        // The keyword is dropped, so args[0] is the first argument. `source` keeps the line as
        // written, with its variables and escapes not expanded.
        s.args.assign(lexed.tokens.begin() + 1, lexed.tokens.end());
        // May change the op and the arguments of an `expect`, so it has to run before the
        // statement is stored.
        const std::string fault = CheckShape(s);
        if (!fault.empty()) {
            // A text beginning with "the " is a reason and stands alone; others are usage forms,
            // as in `"tick": expected one number`. A new usage text must therefore not begin with
            // "the ".
            const bool reason = fault.starts_with("the ");
            return fail("\"" + s.source + "\": " + (reason ? "" : "expected ") + fault);
        }
        result.script.statements.push_back(std::move(s));
    }
    result.script.lineCount = lineNumber;
    return result;
}

}  // namespace pawlodge::robot
