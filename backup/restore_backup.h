#pragma once
// "Restore Data &From Backup" (11871): copies the last folder backup over
// the data set and reloads the resident client index, the rates and the
// establishment's records.

#include <string>
#include <string_view>

namespace pawlodge {

struct Program;
class Settings;

void RestoreFromBackup(Program& program);

// The backup folder of the last folder backup: the folder of "CurrentDrive"
// joined with "DefBkDir"; when the drive has no folder, the text
// "%s:\%s" of the two settings as they stand; when "DefBkDir" is not one
// folder name (IsBackupFolderName), BadStoredFolderNameText of it.
std::string LastBackupFolderText(const Settings& settings);

// "No folder: the backup folder name '%s' in the settings is not a single
// folder name".
std::string BadStoredFolderNameText(std::string_view name);

}  // namespace pawlodge
