// The settings file: an INI text of "[section]" lines and "key=value" lines.
//
// Get returns the whole stored value. Where the program reads a key into a
// buffer of fixed size, the caller cuts the value to that length itself.
// Set rewrites the whole file through one atomic write and leaves every other
// line (other sections and keys, comments, blank lines, line endings) as it was.

#include "ui/settings.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <vector>

#include "ui/ascii_case.h"
#include "ui/disk_file_system.h"

namespace pawlodge {
namespace {

struct Line {
    std::string text;  // without its line ending
    std::string end;   // "\n", "\r\n", or "" for a last line with none
};

std::vector<Line> SplitLines(std::string_view file) {
    std::vector<Line> lines;
    while (!file.empty()) {
        const std::size_t newline = file.find('\n');
        Line line;
        if (newline == std::string_view::npos) {
            line.text = std::string(file);
            file = {};
        } else {
            line.text = std::string(file.substr(0, newline));
            line.end = "\n";
            file.remove_prefix(newline + 1);
            if (!line.text.empty() && line.text.back() == '\r') {
                line.text.pop_back();
                line.end = "\r\n";
            }
        }
        lines.push_back(std::move(line));
    }
    return lines;
}

// A CR counts as a blank: the last line of a file cut between CR and LF
// reads as it does with a line after it.
std::string_view Trim(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) {
        return {};
    }
    const std::size_t last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

// The name of a "[section]" line.
std::optional<std::string_view> SectionName(std::string_view line) {
    line = Trim(line);
    if (line.empty() || line.front() != '[') {
        return std::nullopt;
    }
    const std::size_t close = line.find(']');
    if (close == std::string_view::npos) {
        return std::nullopt;
    }
    return Trim(line.substr(1, close - 1));
}

struct KeyValue {
    std::string_view key;
    std::string_view value;
};

std::optional<KeyValue> KeyValueOf(std::string_view line) {
    const std::string_view trimmed = Trim(line);
    if (trimmed.empty() || trimmed.front() == ';' || trimmed.front() == '#') {
        return std::nullopt;
    }
    const std::size_t equals = line.find('=');
    if (equals == std::string_view::npos) {
        return std::nullopt;
    }
    return KeyValue{Trim(line.substr(0, equals)), Trim(line.substr(equals + 1))};
}

// Where a key stands in the file: the line of its section header, the line of
// the key itself, and the last non-blank line of the section (where a new key goes).
struct Place {
    std::optional<std::size_t> section;
    std::optional<std::size_t> key;
    std::size_t lastInSection = 0;
};

Place Find(const std::vector<Line>& lines, std::string_view section, std::string_view key) {
    Place place;
    bool inSection = false;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (const auto name = SectionName(lines[i].text)) {
            if (place.section && inSection) {
                break;  // the end of the first section of that name
            }
            inSection = EqualsIgnoringAsciiCase(*name, section);
            if (inSection) {
                place.section = i;
                place.lastInSection = i;
            }
            continue;
        }
        if (!inSection) {
            continue;
        }
        if (!Trim(lines[i].text).empty()) {
            place.lastInSection = i;
        }
        const auto entry = KeyValueOf(lines[i].text);
        if (entry && EqualsIgnoringAsciiCase(entry->key, key)) {
            place.key = i;
            return place;
        }
    }
    return place;
}

// A value is one line of text: a line break in it would start a new key.
std::string OneLine(std::string_view value) {
    std::string line(value);
    for (char& c : line) {
        if (c == '\r' || c == '\n') {
            c = ' ';
        }
    }
    return line;
}

}  // namespace

Settings::Settings(std::string path) : path_(std::move(path)) {}

std::string Settings::Get(std::string_view key, std::string_view fallback,
                          std::string_view section) const {
    const DiskFileSystem files;
    const ReadResult file = files.ReadFile(path_);
    if (!file.ok()) {
        return std::string(fallback);
    }
    const std::vector<Line> lines = SplitLines(file.bytes);
    const Place place = Find(lines, section, key);
    if (!place.key) {
        return std::string(fallback);
    }
    return std::string(KeyValueOf(lines[*place.key].text)->value);
}

bool Settings::Set(std::string_view key, std::string_view value, std::string_view section) {
    const std::string text = OneLine(value);
    if (onWrite) {
        onWrite(key, text);
    }
    DiskFileSystem files;
    const ReadResult file = files.ReadFile(path_);
    if (file.status == ReadStatus::Failed) {
        return false;  // writing now would lose every other setting
    }
    std::vector<Line> lines = SplitLines(file.bytes);
    const std::string end = lines.empty() || lines.front().end.empty() ? "\n" : lines.front().end;
    const auto insertAt = [&](std::size_t at, std::string line) {
        if (at > 0 && lines[at - 1].end.empty()) {
            lines[at - 1].end = end;
        }
        lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(at), Line{std::move(line), end});
    };

    const Place place = Find(lines, section, key);
    if (place.key) {
        // Keeps the key as the file spells it.
        Line& line = lines[*place.key];
        line.text = std::string(KeyValueOf(line.text)->key) + "=" + text;
    } else if (place.section) {
        insertAt(place.lastInSection + 1, std::string(key) + "=" + text);
    } else {
        insertAt(lines.size(), "[" + std::string(section) + "]");
        insertAt(lines.size(), std::string(key) + "=" + text);
    }

    std::string bytes;
    for (const Line& line : lines) {
        bytes += line.text;
        bytes += line.end;
    }
    if (file.ok() && bytes == file.bytes) {
        return true;  // the file holds this value already (as "ProgDir" at every start)
    }
    const std::filesystem::path folder = std::filesystem::path(path_).parent_path();
    if (!folder.empty()) {
        std::error_code ignored;
        std::filesystem::create_directories(folder, ignored);
    }
    return files.WriteFileAtomic(path_, bytes).ok;
}

std::string DefaultSettingsPath() {
    const auto variable = [](const char* name) -> std::string {
        const char* value = std::getenv(name);
        return value != nullptr ? value : "";
    };
    if (std::string explicitPath = variable("PAWLODGE_INI"); !explicitPath.empty()) {
        return explicitPath;
    }
    std::string config = variable("XDG_CONFIG_HOME");
    if (config.empty() || config.front() != '/') {  // a relative value is to be ignored
        std::string home = variable("HOME");
        if (home.empty()) {
            if (const passwd* user = ::getpwuid(::getuid()); user != nullptr && user->pw_dir) {
                home = user->pw_dir;
            }
        }
        config = home + "/.config";
    }
    return config + "/pawlodge/MEWSTER.INI";
}

}  // namespace pawlodge
