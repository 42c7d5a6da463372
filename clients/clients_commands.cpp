#include "app/state/command_table.h"

namespace pawlodge {

void AddClientCommands(CommandTable& /*table*/) {}

}  // namespace pawlodge
