#include "app/state/command_table.h"

namespace pawlodge {

void AddBackupCommands(CommandTable& /*table*/) {}

}  // namespace pawlodge
