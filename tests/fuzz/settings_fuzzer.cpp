// Any bytes as the settings file "MEWSTER.INI": every key can be read, and a
// key once set reads back as set while every other key keeps its value.

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "tests/fuzz/fuzz_check.h"
#include "ui/settings.h"

namespace {

using pawlodge::fuzz::Require;

// The keys the program reads, and one it never uses.
const std::vector<std::string> kKeys = {"ProgDir",  "CurrentDir",   "ClkTyp",    "musnotes",
                                        "Picdets",  "LastBkDate",   "RemStatus", "LastWarn",
                                        "DefBkDir", "CurrentDrive", "Other"};

std::string SettingsPath() {
    // A memory file system where there is one: every Set syncs the file.
    const std::filesystem::path folder = std::filesystem::is_directory("/dev/shm")
                                             ? "/dev/shm"
                                             : std::filesystem::temp_directory_path();
    return (folder / ("pawlodge-fuzz-" + std::to_string(::getpid()) + ".ini")).string();
}

// A value as Set stores it: one line, no blanks at either end (they are not
// kept on reading).
std::string StorableValue(std::string_view text) {
    std::string value;
    for (const char c : text) {
        value += (c == '\r' || c == '\n') ? '_' : c;
    }
    const std::size_t first = value.find_first_not_of(" \t");
    if (first == std::string::npos) {
        return "v";
    }
    const std::size_t last = value.find_last_not_of(" \t");
    return value.substr(first, last - first + 1);
}

// Never destroyed, so that the clean-up at exit can still name it.
const std::string& Path() {
    static const std::string* path = [] {
        const auto* made = new std::string(SettingsPath());
        std::atexit([] { std::filesystem::remove(Path()); });
        return made;
    }();
    return *path;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string& path = Path();
    if (size == 0) {
        return 0;
    }
    // First byte: which key is set; then the file; the last 16 bytes at most: the value.
    const std::string key = kKeys[data[0] % kKeys.size()];
    const std::string_view rest(reinterpret_cast<const char*>(data) + 1, size - 1);
    const std::size_t valueLength = std::min<std::size_t>(16, rest.size() / 4);
    const std::string_view file = rest.substr(0, rest.size() - valueLength);
    const std::string value = StorableValue(rest.substr(rest.size() - valueLength));
    {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(file.data(), static_cast<std::streamsize>(file.size()));
    }

    pawlodge::Settings settings(path);
    std::vector<std::string> before;
    for (const std::string& k : kKeys) {
        before.push_back(settings.Get(k,
                                      "\x01"
                                      "absent"));
    }
    Require(settings.Set(key, value), "Set failed");
    Require(settings.Get(key) == value, "a key set does not read back");
    for (std::size_t i = 0; i < kKeys.size(); ++i) {
        if (kKeys[i] != key) {
            Require(settings.Get(kKeys[i],
                                 "\x01"
                                 "absent") == before[i],
                    "setting one key changed another");
        }
    }
    // Another section, and the key set once more: still one value each.
    Require(settings.Set("A", value, "Drives"), "Set in another section failed");
    Require(settings.Get(key) == value, "a key set does not read back after another section");
    Require(settings.Get("A", "", "Drives") == value, "a key of another section");
    return 0;
}
