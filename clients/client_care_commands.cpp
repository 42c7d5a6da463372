#include "app/state/command_table.h"

namespace pawlodge {

void AddClientCareCommands(CommandTable& /*table*/) {}

}  // namespace pawlodge
