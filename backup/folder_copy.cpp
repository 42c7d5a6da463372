#include "backup/folder_copy.h"

#include <set>

#include "backup/backup_drives.h"
#include "backup/backup_texts.h"
#include "backup/data_set_files.h"
#include "store/client_index.h"
#include "store/data_folder.h"

namespace pawlodge {

namespace {

constexpr std::string_view kProgramFileName = "PAWLODGE.EXE";

}  // namespace

BackupTargetState ExamineBackupTarget(const FileSystem& files, std::string_view folder) {
    const std::vector<std::string> names = BackupFileNames(files, folder);
    if (names.empty()) {
        return BackupTargetState::Empty;
    }
    for (const std::string& name : names) {
        if (UpperCase(name) == kClientIndexFileName) {
            return BackupTargetState::HoldsBackup;
        }
    }
    return BackupTargetState::HoldsOthers;
}

FolderBackupResult BackUpDataFolder(FileSystem& files, std::string_view dataDirectory,
                                    std::string_view target,
                                    const std::function<void(const std::string&)>& progress) {
    FolderBackupResult result;
    for (const std::string& name : BackupFileNames(files, target)) {
        if (files.DeleteFile(DataPath(target, name))) {
            ++result.deleted;
            progress(FormatText("Deleting old Backup data\n%d Old backup files deleted",
                                result.deleted));
        }
    }
    for (const std::string& name : BackupFileNames(files, dataDirectory)) {
        const std::string from = DataPath(dataDirectory, name);
        const std::string to = DataPath(target, name);
        if (!files.CopyFile(from, to).ok) {
            result.failure = CopyFailure{from, to};
            return result;
        }
        ++result.copied;
        progress(FormatText("Copying %d Files", result.copied));
    }
    return result;
}

std::string CopyErrorText(const CopyFailure& failure, std::string_view fromFolder,
                          std::string_view toFolder) {
    return FormatText("Unable to copy \n\nFile %s in Directory %s\nto\nFile %s in Directory %s",
                      failure.from.c_str(), std::string(fromFolder).c_str(), failure.to.c_str(),
                      std::string(toFolder).c_str());
}

RestoreResult RestoreDataFolder(FileSystem& files, std::string_view source,
                                std::string_view dataDirectory) {
    RestoreResult result;
    // Copy first and tidy afterwards: a file that cannot be copied then
    // keeps its old version instead of leaving a gap in the data set.
    std::set<std::string> restored;  // upper case
    for (const std::string& name : BackupFileNames(files, source)) {
        const std::string upper = UpperCase(name);
        if (upper == kProgramFileName) {
            continue;
        }
        restored.insert(upper);
        if (files.CopyFile(JoinFolder(source, name), DataPath(dataDirectory, name)).ok) {
            ++result.copied;
        } else {
            result.failed.push_back(name);
        }
    }
    for (const std::string& name : BackupFileNames(files, dataDirectory)) {
        if (restored.count(UpperCase(name)) == 0) {
            files.DeleteFile(DataPath(dataDirectory, name));
        }
    }
    return result;
}

}  // namespace pawlodge
