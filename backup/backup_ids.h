#pragma once
// Resource and control ids of the backup and restore dialogs, and the
// settings keys they use.

namespace pawlodge {

inline constexpr int kCommandBackupMyData = 11858;
inline constexpr int kCommandRestoreFromBackup = 11871;
inline constexpr int kCommandShowLastBackup = 11860;
inline constexpr int kCommandWheresMyStuff = 11872;

inline constexpr const char* kLastBackupDateKey = "LastBkDate";
inline constexpr const char* kBackupFolderKey = "DefBkDir";
inline constexpr const char* kBackupDriveKey = "CurrentDrive";
inline constexpr const char* kDataFolderKey = "CurrentDir";
inline constexpr const char* kDrivesSection = "Drives";

namespace backup_options {
inline constexpr int kId = 42;
inline constexpr int kCountLine = 101;     // "You have %d Data Files totalling %ld Bytes."
inline constexpr int kEstimateLine = 102;  // discs and minutes on floppy
inline constexpr int kFloppy = 103;        // radio "Use Floppy (drive A:)"
inline constexpr int kOtherDrive = 104;    // radio "Use another drive"
inline constexpr int kFolderName = 105;    // edit, at most 79 characters
inline constexpr int kChoose = 106;        // "Please click your choice."
inline constexpr int kAdvice = 107;
inline constexpr int kProgress = 108;
inline constexpr int kClientProgress = 109;
inline constexpr int kDriveLetter = 111;  // edit
inline constexpr int kDrivePrompt = 112;
inline constexpr int kFolderPrompt = 113;
inline constexpr int kFolderNameLimit = 79;
inline constexpr int kGroup = 1;
}  // namespace backup_options

namespace bad_floppy {
inline constexpr int kId = 49;
inline constexpr int kText = 101;
inline constexpr int kNewDisc = 1;  // "I have inserted a new disc"
}  // namespace bad_floppy

namespace restore_backup {
inline constexpr int kId = 66;
inline constexpr int kQuestion = 101;
inline constexpr int kLastBackup = 103;
inline constexpr int kRestore = 1;  // "Yes, restore the old data"
inline constexpr int kNo = 2;       // "No, cancel this action"
inline constexpr int kHelp = 9;     // "Help - Read Me First!"
}  // namespace restore_backup

namespace restore_details {
inline constexpr int kId = 67;
inline constexpr int kText = 101;
inline constexpr int kHelp = 9;  // not shown
}  // namespace restore_details

namespace last_backup_date {
inline constexpr int kId = 44;
inline constexpr int kHeading = 101;
inline constexpr int kWhen = 102;
inline constexpr int kFolderHeading = 103;
inline constexpr int kFolder = 104;
inline constexpr int kClose = 2;
}  // namespace last_backup_date

namespace wheres_my_stuff {
inline constexpr int kId = 68;
inline constexpr int kDataFolder = 101;
inline constexpr int kBackupFolder = 102;
inline constexpr int kProgramFolder = 103;
inline constexpr int kClose = 2;
}  // namespace wheres_my_stuff

}  // namespace pawlodge
