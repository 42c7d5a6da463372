#pragma once
// Resource and control ids of the shell's dialogs: the data folder at first
// run and at a change of data set, and the print-dialog option.

namespace pawlodge {

// "Directory Setup": the first run's choice of the data folder.
inline constexpr int kDirectorySetupDialog = 1;
inline constexpr int kDirectorySetupFirstText = 101;
inline constexpr int kDirectorySetupExampleText = 102;
inline constexpr int kDirectorySetupFolderEdit = 103;
inline constexpr int kDirectorySetupThinkText = 104;
inline constexpr int kDirectorySetupLostText = 105;
inline constexpr int kDirectorySetupFolderLimit = 79;

// "Directory Check": the chosen folder already holds a data set.
inline constexpr int kDirectoryCheckDialog = 11;
inline constexpr int kDirectoryCheckText = 101;

// "Change Data Source": another folder for the next start.
inline constexpr int kChangeDataSourceDialog = 30;
inline constexpr int kChangeDataSourceText = 101;
inline constexpr int kChangeDataSourceFolderEdit = 102;
inline constexpr int kChangeDataSourceHintText = 103;
inline constexpr int kChangeDataSourceBrowse = 104;
inline constexpr int kChangeDataSourceFolderLimit = 79;

// "New Directory": the chosen folder is not there.
inline constexpr int kNewDirectoryDialog = 32;
inline constexpr int kNewDirectoryText = 101;
inline constexpr int kNewDirectoryFolderText = 102;
inline constexpr int kNewDirectoryQuestionText = 103;

// "Print Dialog Box Option" (no resource id of its own: the shell's range).
inline constexpr int kPrintDialogOptionDialog = 1000;
inline constexpr int kPrintDialogOptionText = 102;
inline constexpr int kPrintDialogEveryTimeRadio = 951;
inline constexpr int kPrintDialogNeverRadio = 952;
inline constexpr int kPrintDialogFirstOnlyRadio = 101;

}  // namespace pawlodge
