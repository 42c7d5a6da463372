/*
 * Copies the last backup, named by a drive and a folder name in the settings, over the program's
 * data folder. Two dialogs come first, then a chain of checks, each of which ends the command with
 * a message before the data folder is changed. After the copy the memory has to follow the disk:
 * the client index is loaded from the data folder, the other records are reloaded, and the index
 * is sorted and saved at the end. Saving before the load would put the replaced index over the
 * restored one.
 */
#include "backup/restore_backup.h"

#include <optional>
#include <string>

#include "accounts/startup_records.h"
#include "app/state/program.h"
#include "backup/backup_drives.h"
#include "backup/backup_ids.h"
#include "backup/backup_texts.h"
#include "backup/folder_copy.h"
#include "help/help_dialogs.h"
#include "store/client_index.h"

namespace pawlodge {

namespace {

// Shows where and when the last backup was made and asks whether to go on. It closes with the id
// of the pressed button, which RestoreFromBackup compares with kRestore.
class RestoreBackupDialog : public DialogLogic {
  public:
    explicit RestoreBackupDialog(Program& program) : program_(program) {}

    void Open(Form& form) override {
        using namespace restore_backup;
        const std::string folder = program_.settings().Get(kBackupFolderKey);
        // Without a stored folder name there is nothing to restore, so the restore button is
        // hidden and the date settings are not read.
        if (folder.empty()) {
            form.SetText(kLastBackup, "    You Have No Data Backed Up!");
            form.Show(kRestore, false);
            return;
        }
        const std::int64_t time = LastBackupTime(program_.settings().Get(kLastBackupDateKey));
        // The cut goes by count, and substr throws on a text shorter than three characters, so it
        // leans on BackupDateText putting "on " in front.
        const std::string date = BackupDateText(time).substr(3);  // without "on "
        form.SetText(kLastBackup, FormatText("Last Backup was to folder     '%s'\n     at %s on %s",
                                             UpperCase(folder).c_str(),
                                             BackupTimeText(time).c_str(), date.c_str()));
    }

    void Press(Form& form, int id) override {
        using namespace restore_backup;
        // Help leaves the dialog open, so the question can still be answered afterwards; an id not
        // named here does nothing.
        if (id == kHelp) {
            ShowHelp(program_.desk(), kHelpEmergency);
        } else if (id == kRestore || id == kNo) {
            form.Close(id);
        }
    }

  private:
    Program& program_;
};

void Fail(Program& program, const std::string& text) {
    program.Message(text, "Restore Error", MessageButtons::Ok, MessageIcon::Exclamation);
}

}  // namespace

std::string BadStoredFolderNameText(std::string_view name) {
    return FormatText(
        "No folder: the backup folder name '%s' in the settings is not a single "
        "folder name",
        std::string(name).c_str());
}

// The result is a path just when the drive has a folder and the name is acceptable; otherwise it
// is text to show. With drive "E" that has no folder and name "Cats" it is "E:\Cats". Code that
// wants to open the folder must check name and drive first, as RestoreFromBackup does.
std::string LastBackupFolderText(const Settings& settings) {
    const std::string drive = settings.Get(kBackupDriveKey);
    const std::string name = settings.Get(kBackupFolderKey);
    // The settings file can be edited by hand: a name that is not one folder
    // name is never made into a path.
    if (!name.empty() && !IsBackupFolderName(name)) {
        return BadStoredFolderNameText(name);
    }
    // front() on an empty string is undefined, so the empty drive is ruled out before its letter
    // is looked up.
    if (!drive.empty()) {
        if (const std::optional<std::string> folder =
                DriveFolder(settings, drive.front(), HomeFolder())) {
            return JoinFolder(*folder, name);
        }
    }
    return drive + ":\\" + name;
}

void RestoreFromBackup(Program& program) {
    RestoreBackupDialog question(program);
    if (RunDialog(program.desk(), restore_backup::kId, question) != restore_backup::kRestore) {
        return;
    }
    DialogLogic confirm;  // OK and Cancel close it
    if (RunDialog(program.desk(), restore_details::kId, confirm) != kIdOk) {
        return;
    }

    Settings& settings = program.settings();
    const std::string name = settings.Get(kBackupFolderKey);
    // Checked here as well as in LastBackupFolderText, because that function answers a bad name
    // with a message text, which must not be taken for the source path.
    if (!IsBackupFolderName(name)) {
        Fail(program, FormatText("The backup folder name '%s' in the settings is not a single "
                                 "folder name. Nothing was restored.",
                                 name.c_str()));
        return;
    }
    const std::string drive = settings.Get(kBackupDriveKey);
    // An empty drive passes this check, as it has no letter to name in the message; the data set
    // check further down refuses it.
    if (!drive.empty() && !DriveFolder(settings, drive.front(), HomeFolder())) {
        Fail(program, DriveNotSetUpText(UpperLetter(drive.front()), settings.Path()));
        return;
    }
    const std::string source = LastBackupFolderText(settings);
    const std::string& target = program.dataDirectory;
    FileSystem& files = program.files.Unreported();
    // Source and target must differ, or each file would be copied onto itself. This comes before
    // the search for a data set, since the data folder could pass that one.
    if (IsSameFolderOnDisk(source, target)) {
        Fail(program, FormatText("The backup folder %s is your data folder. Nothing was restored.",
                                 source.c_str()));
        return;
    }
    // The client index file is the mark of a backup set: a folder that lacks it is refused, so an
    // unrelated folder is not copied over the data.
    if (drive.empty() || !files.IsFolder(source) ||
        !files.FindFile(JoinFolder(source, kClientIndexFileName))) {
        Fail(program, FormatText("No backup data set was found in %s. Nothing was restored.",
                                 source.c_str()));
        return;
    }

    MakeFolderPath(files, target);
    const RestoreResult result = RestoreDataFolder(files, source, target);
    // A failed file does not end the command. Other files may have been replaced by now, so the
    // index and the records still have to be reloaded.
    if (!result.failed.empty()) {
        std::string names;
        for (const std::string& name : result.failed) {
            names += "\n" + name;
        }
        program.Message(FormatText("These files could not be copied from %s and were left as "
                                   "they were:%s",
                                   source.c_str(), names.c_str()),
                        "Copy Error", MessageButtons::Ok, MessageIcon::Exclamation);
    }
    // Read from the data folder, not from the backup, so the index in memory matches what is on
    // the disk even when some files failed to copy.
    program.clientIndex = LoadClientIndex(program.files, target).index;
    // The run goes on with the restored records, not with what the restore
    // replaced: a command that saves its whole record (the rates, at the
    // close of Mark Inactive Clients) would otherwise write it back over the
    // restored file.
    ReloadDataSetRecords(program);
    program.Message(FormatText("%d files sucessfully copied from backup to you current Data "
                               "Folder\nOperation Completed",
                               result.copied),
                    "Result");
    SortAndSaveClientIndex(program.files, target, program.clientIndex, program.collator());
}

}  // namespace pawlodge
