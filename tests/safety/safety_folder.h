#pragma once
// A fresh folder for one safety test, with a data folder inside it, removed
// with everything in it when the test ends; and a whole-folder snapshot to
// prove that nothing in it changed.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>

namespace pawlodge::testing {

class SafetyFolder {
  public:
    SafetyFolder() {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        path_ = std::filesystem::temp_directory_path() /
                ("pawlodge-safety-" + std::string(info->test_suite_name()) + "-" + info->name() +
                 "-" + std::to_string(::getpid()));
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_ / "data");
    }
    ~SafetyFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    SafetyFolder(const SafetyFolder&) = delete;
    SafetyFolder& operator=(const SafetyFolder&) = delete;

    std::string Path() const { return path_.string(); }
    std::string File(const std::string& name) const { return (path_ / name).string(); }
    // The data folder with its separator at the end, as the program keeps it.
    std::string DataDirectory() const { return (path_ / "data").string() + "/"; }
    std::string DataFile(const std::string& name) const { return DataDirectory() + name; }

  private:
    std::filesystem::path path_;
};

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
