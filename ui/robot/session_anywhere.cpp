// Statements that may stand anywhere in a script: the clock, the settings
// file, the files of the scenario, and checks of them.

#include <bit>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <sstream>

#include "ui/robot/session.h"

namespace pawlodge::robot {

namespace {

// Separates the bytes by blanks: "A\n" becomes 41 0A.
std::string Hex(std::string_view bytes) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string out;
    for (const char c : bytes) {
        // A plain char may be negative, and so would be the index taken from it.
        const auto b = static_cast<unsigned char>(c);
        if (!out.empty()) {
            out += ' ';
        }
        out += kDigits[b >> 4];
        out += kDigits[b & 15];
    }
    return out;
}

// The bytes of the file at `offset`, or a reason why there are none.
struct Slice {
    std::string bytes;
    // Empty on success. Callers test this and not bytes, which is also empty for a slice of length
    // 0.
    std::string problem;
};

Slice SliceOf(const std::optional<std::string>& file, std::int64_t offset, std::size_t length) {
    if (!file) {
        return {"", "the file is missing"};
    }
    // The sign is tested first, since offset -1 with length 4 would wrap round to 3 and pass. In a
    // file of 10 bytes, 4 bytes at offset 6 just fit, while at offset 8 they would need 12.
    if (offset < 0 || static_cast<std::uint64_t>(offset) + length > file->size()) {
        return {"", "the file has only " + std::to_string(file->size()) + " bytes"};
    }
    return {file->substr(static_cast<std::size_t>(offset), length), ""};
}

std::size_t FirstDifference(const std::string& a, const std::string& b) {
    std::size_t i = 0;
    while (i < a.size() && i < b.size() && a[i] == b[i]) {
        ++i;
    }
    return i;
}

// Meant for contents known to differ: once the sizes are equal, the first difference lies inside
// both strings.
std::string DescribeDifference(const std::string& actual, const std::string& wanted) {
    if (actual.size() != wanted.size()) {
        return "the file has " + std::to_string(actual.size()) + " bytes, not " +
               std::to_string(wanted.size());
    }
    const std::size_t at = FirstDifference(actual, wanted);
    // Shows up to 16 bytes from there. For "abcd" against "abXd" that is offset 2, 63 64 where 58
    // 64 was expected.
    return "the bytes differ first at offset " + std::to_string(at) + ": " +
           Hex(actual.substr(at, 16)) + " where " + Hex(wanted.substr(at, 16)) + " was expected";
}

bool CloseEnough(double actual, double wanted) {
    const double difference = std::fabs(actual - wanted);
    // One part in 10,000 of the larger value, so 1000.05 passes for 1000 (0.05 against 0.1). The
    // absolute limit serves values near zero, where the relative one shrinks to nothing. NaN fails
    // both tests.
    return difference <= 1e-4 * std::max(std::fabs(actual), std::fabs(wanted)) || difference < 1e-6;
}

std::string RealText(double value) {
    std::ostringstream out;
    // Nine significant digits are enough to tell any two 32-bit floats apart.
    out.precision(9);
    out << value;
    return out.str();
}

}  // namespace

// A file that cannot be read gives nullopt just like a missing one, so the checks report both as
// missing.
std::optional<std::string> Session::ReadExact(const std::string& path) const {
    // The name exactly as written: a file of another letter case does not count.
    if (disk_.FindFile(path) != path) {
        return std::nullopt;
    }
    ReadResult read = disk_.ReadFile(path);
    if (!read.ok()) {
        return std::nullopt;
    }
    return std::move(read.bytes);
}

void Session::RunAnywhere(const Statement& s) {
    switch (s.op) {
        case Op::Now:
            // A time that does not parse leaves the clock where it is.
            clock_.Set(ParseLocalTime(s.Text(0)).value_or(clock_.Now()));
            return;
        case Op::Advance:
            clock_.Advance(s.Number(0));
            return;
        case Op::Ini: {
            // A separate object without onWrite, so the script's own changes stay out of the
            // transcript. The program sees them at its next Get, which reads the file anew.
            Settings direct(settingsPath_);
            // Two arguments are key and value in the default section; with three, the section
            // comes first.
            const bool ok = s.Count() == 2 ? direct.Set(s.Text(0), s.Text(1))
                                           : direct.Set(s.Text(1), s.Text(2), s.Text(0));
            if (!ok) {
                Abort(s.line, s.source + ": the settings file " + Quote(settingsPath_) +
                                  " could not be written");
            }
            return;
        }
        case Op::Line:
        case Op::Lines:
            RobotPrinter::CheckLastJob(*this, s);
            return;
        case Op::ExpectFile:
            ExpectFile(s);
            return;
        case Op::ExpectSetting:
            ExpectSetting(s);
            return;
        default:
            RunFileStatement(s);
            return;
    }
}

void Session::RunFileStatement(const Statement& s) {
    const std::string& path = s.Text(0);
    auto written = [&](const WriteResult& result) {
        if (!result.ok) {
            Abort(s.line, s.source + ": " + result.error);
        }
    };
    switch (s.op) {
        case Op::Folder: {
            // Every folder on the way is made too.
            for (std::size_t slash = path.find('/', 1);; slash = path.find('/', slash + 1)) {
                // For "/a/b" the search starts behind the leading slash, giving "/a" and then,
                // with npos, the whole path.
                const std::string part = path.substr(0, slash);
                if (!part.empty() && !disk_.IsFolder(part)) {
                    disk_.MakeFolder(part);
                }
                if (slash == std::string::npos) {
                    break;
                }
            }
            // The results of the single steps are not looked at; this check catches a failure in
            // any of them.
            if (!disk_.IsFolder(path)) {
                Abort(s.line, s.source + ": the folder could not be made");
            }
            return;
        }
        case Op::File:
            written(disk_.WriteFileAtomic(path, s.Text(1)));
            return;
        case Op::FileHex:
            written(disk_.WriteFileAtomic(path, ParseHexBytes(s.Text(1)).value_or("")));
            return;
        case Op::Copy:
            written(disk_.CopyFile(path, s.Text(1)));
            return;
        case Op::Remove: {
            std::error_code error;
            // Takes a folder with all its contents. A path that does not exist is no error here,
            // so removing it twice passes.
            std::filesystem::remove_all(std::filesystem::path(path), error);
            if (error) {
                Abort(s.line, s.source + ": " + error.message());
            }
            return;
        }
        case Op::Remember:
            remembered_[path] = ReadExact(path);
            return;
        case Op::FreeSpace:
            files_.SetFreeSpace(path, static_cast<std::uint64_t>(s.Number(1)));
            return;
        default:
            return;
    }
}

// "exists", "missing" and "unchanged" have a meaning for an absent file and are handled first; the
// checks after them rely on the file having been read.
void Session::ExpectFile(const Statement& s) {
    const std::string& path = s.Text(0);
    const std::optional<std::string> file = ReadExact(path);
    auto missing = [&] {
        const std::optional<std::string> other = disk_.FindFile(path);
        // Names the file that was found under another spelling, as when only the letter case
        // differs.
        return other ? "the file is missing (there is " + Quote(*other) + ")"
                     : std::string("the file is missing");
    };
    if (s.Is(1, "exists")) {
        // Folders count as existing too, and ReadExact does not answer for them.
        if (!file && !disk_.IsFolder(path)) {
            Expectation(s, missing());
        }
        return;
    }
    if (s.Is(1, "missing")) {
        if (file || disk_.IsFolder(path)) {
            Expectation(s, "it exists");
        }
        return;
    }
    if (s.Is(1, "unchanged")) {
        const auto before = remembered_.find(path);
        if (before == remembered_.end()) {
            Expectation(s, "nothing was remembered of it");
        } else if (before->second != file) {
            // Absent before and absent now compare equal, so a file that was never made does not
            // get here.
            if (!file) {
                Expectation(s, "it was deleted");
            } else if (!before->second) {
                Expectation(s, "it was made");
            } else {
                Expectation(s, DescribeDifference(*file, *before->second));
            }
        }
        return;
    }
    if (!file) {
        Expectation(s, missing());
        return;
    }
    if (s.Is(1, "size")) {
        if (static_cast<std::int64_t>(file->size()) != s.Number(2)) {
            Expectation(s, "the file has " + std::to_string(file->size()) + " bytes");
        }
        return;
    }
    if (s.Is(1, "content")) {
        if (*file != s.Text(2)) {
            Expectation(s, DescribeDifference(*file, s.Text(2)));
        }
        return;
    }
    if (s.Is(1, "same")) {
        const std::optional<std::string> other = ReadExact(s.Text(2));
        if (!other) {
            Expectation(s, Quote(s.Text(2)) + " is missing");
        } else if (*other != *file) {
            Expectation(s, DescribeDifference(*file, *other));
        }
        return;
    }
    const std::int64_t offset = s.Number(2);
    if (s.Is(1, "hex") || s.Is(1, "text")) {
        // The text includes a closing zero byte: "AB" wants 41 42 00 and does not match the start
        // of a longer "ABC".
        const std::string wanted =
            s.Is(1, "hex") ? ParseHexBytes(s.Text(3)).value_or("") : s.Text(3) + '\0';
        const Slice slice = SliceOf(file, offset, wanted.size());
        if (!slice.problem.empty()) {
            Expectation(s, slice.problem);
        } else if (slice.bytes != wanted) {
            // Given as hex and as text up to the first zero byte, or all of it when there is none.
            Expectation(s, "the bytes are " + Hex(slice.bytes) + " " +
                               Quote(slice.bytes.substr(0, slice.bytes.find('\0'))));
        }
        return;
    }
    const Slice slice = SliceOf(file, offset, 4);
    if (!slice.problem.empty()) {
        Expectation(s, slice.problem);
        return;
    }
    // Put together from the last byte down, as little-endian whatever the host's byte order: 78 56
    // 34 12 gives 0x12345678.
    std::uint32_t bits = 0;
    for (int i = 3; i >= 0; --i) {
        bits = (bits << 8) | static_cast<unsigned char>(slice.bytes[i]);
    }
    if (s.Is(1, "int32")) {
        // The sign comes from the top bit, so FF FF FF FF is -1.
        const auto value = static_cast<std::int32_t>(bits);
        if (value != s.Number(3)) {
            Expectation(s, "the value is " + std::to_string(value));
        }
        return;
    }
    // Any other kind of check ends here and reads the same four bytes as a float: 00 00 80 3F is
    // 1.0.
    const auto value = std::bit_cast<float>(bits);
    if (!CloseEnough(value, s.Real(3))) {
        Expectation(s, "the value is " + RealText(value));
    }
}

void Session::ExpectSetting(const Statement& s) {
    // Reads the file itself, so it sees what the program has written up to this statement.
    const Settings current(settingsPath_);
    // Two different fallbacks tell an absent key from any value it could have.
    const std::string first = current.Get(s.Text(0), "\x01");
    // A stored "\x01" comes back from both calls and so counts as present; only an absent key
    // returns each fallback in turn.
    const bool absent = first == "\x01" && current.Get(s.Text(0), "\x02") == "\x02";
    if (s.Is(1, "absent")) {
        if (!absent) {
            Expectation(s, "the setting is " + Quote(first));
        }
    } else if (absent) {
        Expectation(s, "the setting is absent");
    } else if (first != s.Text(1)) {
        Expectation(s, "the setting is " + Quote(first));
    }
}

}  // namespace pawlodge::robot
