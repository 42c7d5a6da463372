#pragma once
// The copy of a whole data folder to a backup folder and back. Both report
// their progress through a callback and their failures to the caller, which
// shows them; neither touches files whose names begin with ".".

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ui/file_system.h"

namespace pawlodge {

// What a folder holds before a backup empties it.
enum class BackupTargetState {
    Empty,        // missing, or without files
    HoldsBackup,  // an earlier backup: it holds a "FIDEX.CTL"
    HoldsOthers,  // files that are not a data set
};

BackupTargetState ExamineBackupTarget(const FileSystem& files, std::string_view folder);

struct CopyFailure {
    std::string from;  // full path of the source file
    std::string to;    // full path of the target file
};

struct FolderBackupResult {
    int deleted = 0;
    int copied = 0;
    std::optional<CopyFailure> failure;  // the copy stopped here
    bool complete() const { return !failure; }
};

// Deletes the files in `target` (a folder text ending with the separator;
// subfolders stay), then copies every file of `dataDirectory` into it under
// the same name. Stops at the first file that cannot be copied. `progress`
// hears each step: "Deleting old Backup data\n%d Old backup files deleted",
// then "Copying %d Files" with the running counts.
FolderBackupResult BackUpDataFolder(FileSystem& files, std::string_view dataDirectory,
                                    std::string_view target,
                                    const std::function<void(const std::string&)>& progress);

// "Unable to copy \n\nFile %s in Directory %s\nto\nFile %s in Directory %s".
std::string CopyErrorText(const CopyFailure& failure, std::string_view fromFolder,
                          std::string_view toFolder);

struct RestoreResult {
    int copied = 0;
    std::vector<std::string> failed;  // names that could not be copied; the old file stays
};

// Makes `dataDirectory` hold the files of the backup folder `source`
// (without trailing separator), except "PAWLODGE.EXE": each is copied over
// the data folder's file of that name, then the data folder's files that
// the backup does not hold are deleted. A file that cannot be copied keeps
// its old version in the data folder.
RestoreResult RestoreDataFolder(FileSystem& files, std::string_view source,
                                std::string_view dataDirectory);

}  // namespace pawlodge
