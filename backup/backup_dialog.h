#pragma once
// "&Backup My Data" (11858): the "Backup Options" dialog, which copies the
// data folder to a backup folder on another drive or to floppy discs.

namespace pawlodge {

struct Program;

// Runs the command: the dialog, and "Backup Result" after a folder backup.
void BackUpMyData(Program& program);

}  // namespace pawlodge
