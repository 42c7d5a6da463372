/*
 * Runs the dialog that backs the data set up to floppy discs or to a folder on a drive.
 * BackUpMyData counts the data folder first and hands the totals to the dialog, which fills its
 * lines in Open, switches controls in Click and starts the chosen backup in Press. For a folder,
 * the typed text is checked step by step before anything is copied. The settings take the new
 * values only after a backup has succeeded, and a flag tells BackUpMyData whether to show the
 * folder result.
 */
#include "backup/backup_dialog.h"

#include <optional>
#include <string>

#include "app/state/program.h"
#include "backup/backup_drives.h"
#include "backup/backup_ids.h"
#include "backup/backup_texts.h"
#include "backup/data_set_files.h"
#include "backup/floppy_backup.h"
#include "backup/folder_copy.h"
#include "help/help_dialogs.h"

namespace pawlodge {

namespace {

using namespace backup_options;

constexpr const char* kDefaultFolderName = "DuRirEzov";
// Below this the data fits a floppy backup, and typing a floppy's letter
// turns the dialog over to the floppy option.
constexpr std::int64_t kFloppySizedData = 1400000;

bool IsFloppyLetter(char letter) {
    return letter == 'A' || letter == 'a' || letter == 'B' || letter == 'b';
}

// Works from totals counted before it opened, so the size shown, the disc estimate and the size
// test in BackUpToFolder all rest on the same figure.
class BackupOptionsDialog : public DialogLogic {
  public:
    BackupOptionsDialog(Program& program, DataFolderTotals totals)
        : program_(program), totals_(totals), home_(HomeFolder()) {}

    bool FolderBackupCompleted() const { return completed_; }

    void Open(Form& form) override {
        // This count feeds only the minutes estimate; the number of discs comes from the total
        // bytes, and the first line shows the count of the whole folder.
        const int dataFileCount =
            CountFloppyDataFiles(program_.files, program_.dataDirectory, program_.clientIndex);
        form.SetText(kCountLine,
                     FormatText("You have %d Data Files totalling %ld Bytes.", totals_.fileCount,
                                static_cast<long>(totals_.totalBytes)));
        form.SetText(
            kEstimateLine,
            FormatText("If you decide to backp to floppies you will need %d discs.  The "
                       "estimated backup time is about %d mins",
                       FloppyDiscsNeeded(totals_.totalBytes), FloppyMinutesNeeded(dataFileCount)));
        // These belong to one option or the other, so they stay hidden until Click shows the ones
        // that go with the option ticked.
        for (int id :
             {kFolderName, kAdvice, kProgress, kDriveLetter, kDrivePrompt, kFolderPrompt}) {
            form.Show(id, false);
        }
        form.SetText(kDriveLetter, program_.settings().Get(kBackupDriveKey));
        std::string folder = program_.settings().Get(kBackupFolderKey);
        if (folder.empty()) {
            folder = kDefaultFolderName;
        }
        // A stored name longer than the limit is cut to fit the field.
        form.SetText(kFolderName, folder.substr(0, kFolderNameLimit));
    }

    // Once one option is ticked both choices are hidden, so the person cannot click over to the
    // other. Press still reads the tick from the hidden control, so hiding must not clear it.
    void Click(Form& form, int id) override {
        if (id == kFloppy && form.IsTicked(kFloppy)) {
            for (int hide : {kFloppy, kOtherDrive, kFolderName}) {
                form.Show(hide, false);
            }
            for (int show : {kAdvice, kProgress, kClientProgress}) {
                form.Show(show, true);
            }
            form.SetText(kProgress, "All files on the floppy disc(s) will be deleted");
            form.SetText(kAdvice, "Sit back and relax, writing to floppy-discs is a slow process!");
        } else if (id == kOtherDrive && form.IsTicked(kOtherDrive)) {
            for (int hide : {kFloppy, kOtherDrive, kEstimateLine, kChoose, kAdvice}) {
                form.Show(hide, false);
            }
            for (int show : {kFolderName, kProgress, kDriveLetter, kDrivePrompt, kFolderPrompt}) {
                form.Show(show, true);
            }
            form.SetText(kProgress,
                         "Now enter the drive letter and a name for the folder in which you wish "
                         "to store the backed-up data\nor use the defaults provided.");
        }
    }

    void Press(Form& form, int id) override {
        if (id == kIdCancel) {
            form.Close(kIdCancel);
        } else if (id == kIdHelp) {
            ShowHelp(program_.desk(), kHelpBackup);
        } else if (id == kIdOk) {
            // Floppy is tested first because BackUpToFolder can tick it without itself clearing
            // kOtherDrive; the next OK must then run the floppy backup.
            if (form.IsTicked(kFloppy)) {
                BackUpToFloppy(form);
            } else if (form.IsTicked(kOtherDrive)) {
                BackUpToFolder(form);
            } else {
                program_.Message("You must select one or other of the options",
                                 "Buttone not clicked");
            }
        }
    }

  private:
    void BackUpToFloppy(Form& form) {
        // On false the dialog stays open and the stored date is left alone, so it keeps telling of
        // the last backup that succeeded.
        if (RunFloppyBackup(program_, form)) {
            program_.settings().Set(kLastBackupDateKey, std::to_string(program_.Now()));
            form.Close(kIdOk);
        }
    }

    // Each check that fails tells the person why and returns with the dialog still open, so the
    // entry can be corrected and OK pressed again.
    void BackUpToFolder(Form& form) {
        const std::string name = form.Text(kFolderName);
        const std::string letter = form.Text(kDriveLetter);
        if (name.empty()) {
            program_.Message(" You have not entered a Folder name", "Folder Error",
                             MessageButtons::Ok, MessageIcon::Exclamation);
            return;
        }
        if (letter.empty()) {
            program_.Message("You have not entered a Drive Letter!", "Data Omission");
            return;
        }
        // With the empty test above, this leaves exactly one character, which front() below needs.
        // An entry such as "E:" counts as two and is refused.
        if (letter.size() >= 2) {
            program_.Message(
                "You seem to have entered more than one letter for your backup drive.\nThat is "
                "impossible!",
                "Drive Error");
            return;
        }
        const char drive = letter.front();
        const std::optional<std::string> driveFolder =
            DriveFolder(program_.settings(), drive, home_);
        // A floppy letter passes even with no folder set up for it, so that it reaches the hint
        // about the floppy option further down instead of this message.
        if (!driveFolder && !IsFloppyLetter(drive)) {
            program_.Message(DriveNotSetUpText(UpperLetter(drive), program_.settings().Path()),
                             "Drive Error");
            return;
        }
        // driveFolder can still be empty here for a floppy letter, hence the first test. Copying
        // the data set onto itself must be refused before CopyToFolder, which may clear the
        // target.
        if (driveFolder &&
            IsSameFolderOnDisk(JoinFolder(*driveFolder, name), program_.dataDirectory)) {
            program_.Message("You can not backup to your Source Directory!", "Silly Error",
                             MessageButtons::Ok, MessageIcon::Exclamation);
            return;
        }
        // The name is one folder inside the drive's folder: "../.." or
        // "x/y" would back up (and first clear) a folder the person never
        // chose, such as the one that holds their own files.
        if (!IsBackupFolderName(name)) {
            program_.Message(FormatText("The folder name '%s' can not be used.\nPlease enter "
                                        "a single name (one word) for the backup folder, "
                                        "without / or \\ and not . or ..",
                                        name.c_str()),
                             "Folder Name Error", MessageButtons::Ok, MessageIcon::Exclamation);
            return;
        }
        // A floppy letter is turned away here even when the settings give it a folder.
        if (IsFloppyLetter(drive)) {
            program_.Message(FormatText("You seem to have provided the address of your Floppy "
                                        "Drive (drive %c)\nTo backup to floppy click the floppy "
                                        "option!",
                                        drive),
                             "Wrong Button");
            // With 900000 bytes the dialog changes over to the floppy option, and the next OK
            // starts that backup. With 1400000 or more it stays on the folder option and empties
            // the name, so a new one must be typed along with another letter.
            if (totals_.totalBytes < kFloppySizedData) {
                form.Show(kFloppy, true);
                form.SetTicked(kFloppy, true);
                form.Show(kFolderName, false);
                form.Show(kOtherDrive, false);
            } else {
                form.SetText(kFolderName, "");
            }
            return;
        }
        // driveFolder surely holds a value here: a letter without one was refused above unless it
        // was a floppy's, and those have returned.
        const std::string target = WithTrailingSeparator(JoinFolder(*driveFolder, name));
        if (CopyToFolder(form, target)) {
            // Stored only after a complete copy, so the defaults Open offers next time are ones
            // that worked. The letter is kept in upper case: "e" is saved as "E".
            program_.settings().Set(kBackupDriveKey, std::string(1, UpperLetter(drive)));
            program_.settings().Set(kBackupFolderKey, name);
            program_.settings().Set(kLastBackupDateKey, std::to_string(program_.Now()));
            completed_ = true;
            form.Close(kIdOk);
        }
    }

    // False when the dialog stays open (the person said No, or the folder
    // cannot be made) or the copy stopped (the dialog closes then).
    bool CopyToFolder(Form& form, const std::string& target) {
        // Writes go round the reporting wrapper because a failed copy is told once below, with
        // CopyErrorText; the wrapper would add a message box of its own.
        FileSystem& files = program_.files.Unreported();
        // The question is asked only when the folder holds other files, and any answer but Yes
        // returns before the target is touched.
        if (ExamineBackupTarget(files, target) == BackupTargetState::HoldsOthers &&
            program_.Message(FormatText("The folder %s already holds files that are not a "
                                        "PawLodge backup. Delete them and back up there?",
                                        target.c_str()),
                             "Backup Folder", MessageButtons::YesNo,
                             MessageIcon::Exclamation) != Answer::Yes) {
            return false;
        }
        MakeFolderPath(files, target);
        // Testing the folder itself covers both one that was there already and one just made.
        if (!files.IsFolder(target)) {
            program_.Message(FormatText("The folder %s could not be made.", target.c_str()),
                             "Folder Error", MessageButtons::Ok, MessageIcon::Exclamation);
            return false;
        }
        // The copy runs inside this call, so the callback pumps messages after each progress text
        // to let the window handle what is waiting.
        const FolderBackupResult result =
            BackUpDataFolder(files, program_.dataDirectory, target, [&](const std::string& text) {
                form.SetText(kProgress, text);
                program_.desk().PumpMessages();
            });
        // The failure is read only on this branch. Closing with kIdCancel and returning false
        // leaves completed_ false and the stored drive, folder and date as they were.
        if (!result.complete()) {
            program_.Message(CopyErrorText(*result.failure, program_.dataDirectory, target),
                             "Copy Error");
            form.Close(kIdCancel);
            return false;
        }
        return true;
    }

    Program& program_;
    DataFolderTotals totals_;
    std::string home_;
    // Set only by a complete folder copy. A floppy backup also closes with kIdOk but leaves this
    // false, so BackUpMyData shows no result message for it.
    bool completed_ = false;
};

}  // namespace

// The figures in the result message are those counted before the dialog opened, not a tally kept
// during the copy.
void BackUpMyData(Program& program) {
    const DataFolderTotals totals = CountDataFolder(program.files, program.dataDirectory);
    BackupOptionsDialog logic(program, totals);
    RunDialog(program.desk(), kId, logic);
    if (logic.FolderBackupCompleted()) {
        program.Message(FormatText("%d files backed up\nTotal %ld Bytes", totals.fileCount,
                                   static_cast<long>(totals.totalBytes)),
                        "Backup Result");
    }
}

}  // namespace pawlodge
