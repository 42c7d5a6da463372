#pragma once
// A fresh folder for one safety test, with a data folder inside it, removed
// with everything in it when the test ends; a whole-folder snapshot to
// prove that nothing in it changed; and the names of parameterised cases.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>

namespace pawlodge::testing {

class SafetyFolder {
  public:
    // The folder is made under `base` (the system's temporary folder when
    // empty), and the test works in `inner` inside it (the folder itself when
    // empty), so that a path that climbs out of the work folder still lands
    // in the test's own folder.
    explicit SafetyFolder(const std::filesystem::path& base = {}, const std::string& inner = "") {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = "pawlodge-safety-" + std::string(info->test_suite_name()) + "-" +
                           info->name() + "-" + std::to_string(::getpid());
        for (char& c : name) {
            c = c == '/' ? '-' : c;
        }
        root_ = (base.empty() ? std::filesystem::temp_directory_path() : base) / name;
        path_ = inner.empty() ? root_ : root_ / inner;
        std::filesystem::remove_all(root_);
        std::filesystem::create_directories(path_ / "data");
    }
    ~SafetyFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(root_, ignored);
    }
    SafetyFolder(const SafetyFolder&) = delete;
    SafetyFolder& operator=(const SafetyFolder&) = delete;

    // The test's own folder, which holds the work folder.
    std::string Root() const { return root_.string(); }
    // The work folder: the settings file, the data folder and anything else.
    std::string Path() const { return path_.string(); }
    std::string File(const std::string& name) const { return (path_ / name).string(); }
    // The data folder with its separator at the end, as the program keeps it.
    std::string DataDirectory() const { return (path_ / "data").string() + "/"; }
    std::string DataFile(const std::string& name) const { return DataDirectory() + name; }

  private:
    std::filesystem::path root_;
    std::filesystem::path path_;
};

// Where a test that saves many times makes its folder: every save is synced,
// and a memory file system, where there is one, keeps the many saves quick.
inline std::filesystem::path FastBase() {
    return std::filesystem::is_directory("/dev/shm") ? "/dev/shm" : "";
}

// The name of a parameterised test from its case's `what`: letters and
// digits kept, anything else made '_'.
template <typename Case>
std::string CaseName(const ::testing::TestParamInfo<Case>& info) {
    std::string name;
    for (const char* p = info.param.what; *p != '\0'; ++p) {
        name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
    }
    return name;
}

inline std::string ReadWholeFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Every file under `root` (relative path -> bytes), folders as "<path>/".
inline std::map<std::string, std::string> SnapshotOf(const std::string& root) {
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        const std::string rel = std::filesystem::relative(entry.path(), root).string();
        if (entry.is_directory()) {
            files[rel + "/"] = "";
        } else {
            files[rel] = ReadWholeFile(entry.path().string());
        }
    }
    return files;
}

// The differences between two snapshots, one line each ("" when none).
inline std::string SnapshotChanges(const std::map<std::string, std::string>& before,
                                   const std::map<std::string, std::string>& after) {
    std::string changes;
    for (const auto& [name, bytes] : before) {
        const auto it = after.find(name);
        if (it == after.end()) {
            changes += "removed: " + name + "\n";
        } else if (it->second != bytes) {
            changes += "changed: " + name + "\n";
        }
    }
    for (const auto& [name, bytes] : after) {
        if (before.count(name) == 0) {
            changes += "added: " + name + "\n";
        }
    }
    return changes;
}

}  // namespace pawlodge::testing
