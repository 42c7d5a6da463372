// The backup and restore dialogs. The "Bad Floppy!" page names no control
// ids of its own: its text is 101 and its one button 1.
#include <string>
#include <utility>

#include "backup/backup_ids.h"
#include "resources/dialogs.h"
#include "ui/desk.h"

namespace pawlodge {

namespace {

// Matches the widest button rows in these dialogs, which use columns 0 to 2, so that a text line
// reaches across all of them.
constexpr int kColumns = 3;
constexpr int kTextWidth = 300;  // dialog units

// Makes a text that fills a row of its own. The width is set afterwards because Label takes none,
// and the one value gives the texts of these dialogs the same width.
ControlTemplate Line(int id, std::string text, int row) {
    ControlTemplate label = Label(id, std::move(text), row, 0, kColumns);
    label.width = kTextWidth;
    return label;
}

// Rows are written out by hand from 0 to 11, so a line put in between means renumbering those
// below it. The lines built with empty text keep their rows until text is set through their ids.
DialogTemplate BackupOptions() {
    using namespace backup_options;
    std::vector<ControlTemplate> c;
    c.push_back(Line(kCountLine, "", 0));
    c.push_back(Line(kEstimateLine, "", 1));
    c.push_back(Line(kChoose, "Please click your choice.", 2));
    c.push_back(Radio(kFloppy, "Use Floppy (drive A:)", kGroup, 3, 0));
    c.push_back(Radio(kOtherDrive, "Use another drive", kGroup, 3, 1));
    c.push_back(Line(kDrivePrompt,
                     "Enter the drive letter to which you wish to backup\nJust a single letter "
                     "eg:  C or some other drive letter.",
                     4));
    // Held in a variable because the width has to be changed before the box joins the list.
    ControlTemplate letter = Edit(kDriveLetter, 0, 5, 0);
    letter.width = 20;  // one letter
    c.push_back(letter);
    c.push_back(Line(kFolderPrompt,
                     "Enter below a name (one word) for the backup folder.\n Or use the default "
                     "provided. EG:  DuRirEzov",
                     6));
    c.push_back(Edit(kFolderName, kFolderNameLimit, 7, 0, 2));
    c.push_back(Line(kAdvice, "", 8));
    c.push_back(Line(kProgress, "", 9));
    c.push_back(Line(kClientProgress, "", 10));
    c.push_back(Button(kIdOk, "OK", 11, 0));
    c.push_back(Button(kIdCancel, "Cancel", 11, 1));
    c.push_back(Button(kIdHelp, "Help", 11, 2));
    // The values are matched to DialogTemplate's members by position: id, title, then controls.
    // Reordering those members would break the returns in this file.
    return {kId, "Backup Options", std::move(c)};
}

// The single button only confirms that a new disc is in. There is no Cancel here, so giving up has
// to be offered elsewhere.
DialogTemplate BadFloppy() {
    using namespace bad_floppy;
    return {kId,
            "Bad Floppy!",
            {Line(kText, "", 0), Button(kNewDisc, "I have inserted a new disc", 1, 1)}};
}

// The buttons use ids from restore_backup, including kHelp where BackupOptions has kIdHelp, so the
// logic must test for these names.
DialogTemplate RestoreBackup() {
    using namespace restore_backup;
    return {kId,
            "Restore Backup",
            {Line(kQuestion,
                  "Are you sure you wish to restore your backed-up data.  It will overwrite your "
                  "current data so any alterations to your data since the last backup will be "
                  "lost.",
                  0),
             Line(kLastBackup, "", 1), Button(kRestore, "Yes, restore the old data", 2, 0),
             Button(kNo, "No, cancel this action", 2, 1),
             Button(kHelp, "Help - Read Me First!", 2, 2)}};
}

// Help is built but hidden: its id stays in the dialog while the person sees just OK and Cancel.
DialogTemplate RestoreDetails() {
    using namespace restore_details;
    return {kId,
            "Restore from Backup  (Details)",
            {Line(kText, "Yes, go ahead and\nRestore all my Data from Backup", 0),
             Button(kIdOk, "OK", 1, 0), Button(kIdCancel, "Cancel", 1, 1),
             Hidden(Button(kHelp, "Help", 1, 2))}};
}

// Fixed headings in rows 0 and 2 alternate with empty lines in rows 1 and 3, which take the time
// and the folder. Close goes beneath them in the last column.
DialogTemplate LastBackupDate() {
    using namespace last_backup_date;
    return {kId,
            "Last Backup Date",
            {Line(kHeading, "Your last backed-up your Pawlodge Data at:", 0), Line(kWhen, "", 1),
             Line(kFolderHeading, "Backed up to folder:", 2), Line(kFolder, "", 3),
             Button(kClose, "Close", 4, 2)}};
}

DialogTemplate WheresMyStuff() {
    using namespace wheres_my_stuff;
    return {kId,
            "Where is my Stuff?",
            {Line(kDataFolder, "", 0), Line(kBackupFolder, "", 1), Line(kProgramFolder, "", 2),
             Button(kClose, "Close", 3, 2)}};
}

}  // namespace

// A new backup dialog has to be added here as well, since the registry finds only what these calls
// append.
void AddBackupDialogs(std::vector<DialogTemplate>& out) {
    out.push_back(BackupOptions());
    out.push_back(BadFloppy());
    out.push_back(RestoreBackup());
    out.push_back(RestoreDetails());
    out.push_back(LastBackupDate());
    out.push_back(WheresMyStuff());
}

}  // namespace pawlodge
