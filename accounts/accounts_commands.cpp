#include "app/state/command_table.h"

namespace pawlodge {

void AddAccountCommands(CommandTable& /*table*/) {}

}  // namespace pawlodge
