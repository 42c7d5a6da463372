#include "app/state/command_table.h"

namespace pawlodge {

void AddSheetCommands(CommandTable& /*table*/) {}

}  // namespace pawlodge
