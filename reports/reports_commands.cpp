#include "app/state/command_table.h"

namespace pawlodge {

void AddReportCommands(CommandTable& /*table*/) {}

}  // namespace pawlodge
