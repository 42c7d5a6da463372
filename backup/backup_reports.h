#pragma once
// "&Show Last Backup" (11860) and "&Where's My Stuff?" (11872): where and
// when the data went, read from the settings.

#include <string>

namespace pawlodge {

struct Program;

void ShowLastBackup(Program& program);
void ShowWheresMyStuff(Program& program);

// The text 102 of "Last Backup Date": the backup time, two spaces, the date.
std::string LastBackupWhenText(std::int64_t time);

}  // namespace pawlodge
