#pragma once
// The backup to a series of floppy discs in drive A:, each erased and
// tested before use, into the folder "A:\BACKUP\" of each disc.

#include <string>
#include <string_view>

#include "ui/desk.h"
#include "ui/file_system.h"

namespace pawlodge {

struct Program;

inline constexpr std::uint64_t kUsableFloppyBytes = 1440000;
inline constexpr std::string_view kFloppyBackupFolder = "BACKUP";

// Deletes every file in `folder` and in all folders inside it, depth first,
// then removes those folders; with `removeFolder` the folder itself goes
// too. On the first failure it stops, and with `reportErrors` shows
// "Error %i (%s) %s" (system error code, its text, what failed) first.
// True when everything went.
bool DeleteTree(FileSystem& files, Desk& desk, const std::string& folder, bool removeFolder,
                bool reportErrors);

// "Your floppy disc seems to have surface errors. ..." for this free space.
std::string BadFloppyText(std::uint64_t freeBytes);

// Runs the floppy backup from the open "Backup Options" dialog, whose texts
// 107-109 tell the person how it goes. True when every file was copied
// ("LastBkDate" is written then); false when it stopped (a refused or
// faulty disc, a file that could not be copied), with the reason shown.
bool RunFloppyBackup(Program& program, Form& form);

}  // namespace pawlodge
