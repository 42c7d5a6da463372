#include "backup/restore_backup.h"

#include <optional>
#include <string>

#include "app/state/program.h"
#include "backup/backup_drives.h"
#include "backup/backup_ids.h"
#include "backup/backup_texts.h"
#include "backup/folder_copy.h"
#include "help/help_dialogs.h"
#include "printing/colour_options.h"
#include "store/client_index.h"
#include "store/establishment.h"
#include "store/rate_table.h"

namespace pawlodge {

namespace {

class RestoreBackupDialog : public DialogLogic {
  public:
    explicit RestoreBackupDialog(Program& program) : program_(program) {}

    void Open(Form& form) override {
        using namespace restore_backup;
        const std::string folder = program_.settings().Get(kBackupFolderKey);
        if (folder.empty()) {
            form.SetText(kLastBackup, "    You Have No Data Backed Up!");
            form.Show(kRestore, false);
            return;
        }
        const std::int64_t time = LastBackupTime(program_.settings().Get(kLastBackupDateKey));
        const std::string date = BackupDateText(time).substr(3);  // without "on "
        form.SetText(kLastBackup, FormatText("Last Backup was to folder     '%s'\n     at %s on %s",
                                             UpperCase(folder).c_str(),
                                             BackupTimeText(time).c_str(), date.c_str()));
    }

    void Press(Form& form, int id) override {
        using namespace restore_backup;
        if (id == kHelp) {
            ShowHelp(program_.desk(), kHelpEmergency);
        } else if (id == kRestore || id == kNo) {
            form.Close(id);
        }
    }

  private:
    Program& program_;
};

// The records start-up loaded from the data set, loaded again from the
// restored files, with the values derived from them, as a new start would see
// them (without its warnings): otherwise the run would go on pricing and
// printing with what the restore replaced, and a command that saves its whole
// record (the rates, at the close of Mark Inactive Clients) would write it
// back over the restored file.
void ReloadRestoredRecords(Program& program) {
    const std::string& folder = program.dataDirectory;
    program.rates = LoadRateTable(program.files, folder).record;
    program.establishment = LoadEstablishmentRecord(program.files, folder).record;
    program.establishmentExtra = LoadEstablishmentExtra(program.files, folder).record;
    program.euroRate = program.rates.currency == kCurrencySterling
                           ? LoadEuroRate(program.files, folder).record
                           : EuroRate{};
    ApplyColourSettings(program.printing, program.establishment.colourSheets,
                        program.establishmentExtra.nameColourIndex);
    // The manager's text size: the first digit 1 to 5 of the name choices.
    for (const char c : program.establishment.nameOnSheets) {
        if (c >= '1' && c <= '5') {
            program.managerTextSize = c - '0';
            break;
        }
    }
    // A standard extra is set up when it has a name or an amount above 0.
    program.standardExtraCharged =
        !program.rates.standardExtraName.empty() || program.rates.standardExtraAmount > 0.0f;
}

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

std::string LastBackupFolderText(const Settings& settings) {
    const std::string drive = settings.Get(kBackupDriveKey);
    const std::string name = settings.Get(kBackupFolderKey);
    // The settings file can be edited by hand: a name that is not one folder
    // name is never made into a path.
    if (!name.empty() && !IsBackupFolderName(name)) {
        return BadStoredFolderNameText(name);
    }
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
    if (!IsBackupFolderName(name)) {
        Fail(program, FormatText("The backup folder name '%s' in the settings is not a single "
                                 "folder name. Nothing was restored.",
                                 name.c_str()));
        return;
    }
    const std::string drive = settings.Get(kBackupDriveKey);
    if (!drive.empty() && !DriveFolder(settings, drive.front(), HomeFolder())) {
        Fail(program, DriveNotSetUpText(UpperLetter(drive.front()), settings.Path()));
        return;
    }
    const std::string source = LastBackupFolderText(settings);
    const std::string& target = program.dataDirectory;
    FileSystem& files = program.files.Unreported();
    if (IsSameFolderOnDisk(source, target)) {
        Fail(program, FormatText("The backup folder %s is your data folder. Nothing was restored.",
                                 source.c_str()));
        return;
    }
    if (drive.empty() || !files.IsFolder(source) ||
        !files.FindFile(JoinFolder(source, kClientIndexFileName))) {
        Fail(program, FormatText("No backup data set was found in %s. Nothing was restored.",
                                 source.c_str()));
        return;
    }

    MakeFolderPath(files, target);
    const RestoreResult result = RestoreDataFolder(files, source, target);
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
    program.clientIndex = LoadClientIndex(program.files, target).index;
    ReloadRestoredRecords(program);
    program.Message(FormatText("%d files sucessfully copied from backup to you current Data "
                               "Folder\nOperation Completed",
                               result.copied),
                    "Result");
    SortAndSaveClientIndex(program.files, target, program.clientIndex, program.collator());
}

}  // namespace pawlodge
