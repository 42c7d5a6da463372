/*
 * Binds the backup menu commands to their handlers; the table keeps one handler per id, so a later
 * Add with the same id would replace it.
 */
#include "app/state/command_table.h"
#include "backup/backup_dialog.h"
#include "backup/backup_ids.h"
#include "backup/backup_reports.h"
#include "backup/restore_backup.h"

namespace pawlodge {

void AddBackupCommands(CommandTable& table) {
    table.Add(kCommandBackupMyData, BackUpMyData);
    table.Add(kCommandRestoreFromBackup, RestoreFromBackup);
    table.Add(kCommandShowLastBackup, ShowLastBackup);
    table.Add(kCommandWheresMyStuff, ShowWheresMyStuff);
}

}  // namespace pawlodge
