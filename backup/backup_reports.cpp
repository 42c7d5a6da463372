#include "backup/backup_reports.h"

#include <filesystem>
#include <system_error>

#include "app/state/program.h"
#include "backup/backup_ids.h"
#include "backup/backup_texts.h"
#include "backup/restore_backup.h"

namespace pawlodge {

namespace {

// Fills its texts when it opens; any button closes it.
class FilledDialog : public PlainDialog {
  public:
    explicit FilledDialog(std::vector<std::pair<int, std::string>> texts)
        : texts_(std::move(texts)) {}
    void Open(Form& form) override {
        for (const auto& [id, text] : texts_) {
            form.SetText(id, text);
        }
    }

  private:
    std::vector<std::pair<int, std::string>> texts_;
};

std::string ProgramFolder() {
    std::error_code error;
    const std::filesystem::path folder = std::filesystem::current_path(error);
    return error ? std::string() : folder.string();
}

}  // namespace

std::string LastBackupWhenText(std::int64_t time) {
    return BackupTimeText(time) + "  " + BackupDateText(time);
}

void ShowLastBackup(Program& program) {
    using namespace last_backup_date;
    const std::int64_t time = LastBackupTime(program.settings().Get(kLastBackupDateKey));
    FilledDialog logic(
        {{kWhen, LastBackupWhenText(time)}, {kFolder, LastBackupFolderText(program.settings())}});
    RunDialog(program.desk(), kId, logic);
}

void ShowWheresMyStuff(Program& program) {
    using namespace wheres_my_stuff;
    // Folders are shown as they are spelled: on a file system that tells
    // letter case apart, an upper-case copy would name another folder.
    FilledDialog logic(
        {{kDataFolder, FormatText("Your active data is currently in folder:\n   %s",
                                  program.dataDirectory.c_str())},
         {kBackupFolder, FormatText("Your Backup data is currently in folder:\n    %s",
                                    LastBackupFolderText(program.settings()).c_str())},
         {kProgramFolder, FormatText("Your active PawLodge program is in folder:\n    %s",
                                     ProgramFolder().c_str())}});
    RunDialog(program.desk(), kId, logic);
}

}  // namespace pawlodge
