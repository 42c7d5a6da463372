#pragma once
// A fresh folder for one backup test, removed afterwards, with the options
// that run the robot in it and a way to put files there directly.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "ui/robot/robot.h"

namespace pawlodge::testing {

class BackupTestFolder {
  public:
    BackupTestFolder() {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        path_ = std::filesystem::temp_directory_path() /
                ("pawlodge-backup-" + std::string(info->test_suite_name()) + "-" + info->name() +
                 "-" + std::to_string(::getpid()));
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~BackupTestFolder() { std::filesystem::remove_all(path_); }
    BackupTestFolder(const BackupTestFolder&) = delete;
    BackupTestFolder& operator=(const BackupTestFolder&) = delete;

    std::string Path() const { return path_.string(); }
    // The folder's path with "/" and the name after it.
    std::string operator/(const std::string& name) const { return (path_ / name).string(); }

    // Writes the file, making the folders on the way.
    void Write(const std::string& name, const std::string& bytes) const {
        const std::filesystem::path file = path_ / name;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << bytes;
    }

    RobotOptions Options() const {
        RobotOptions options;
        options.settingsPath = (path_ / "MEWSTER.INI").string();
        options.work = Path();
        options.here = Path();
        options.now = ParseRobotTime("2026-03-03 10:00:00");
        options.seed = 1;
        options.errors = nullptr;
        return options;
    }

  private:
    std::filesystem::path path_;
};

}  // namespace pawlodge::testing
