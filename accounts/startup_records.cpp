#include "accounts/startup_records.h"

namespace pawlodge {

// Filled in with the tariffs.
void RunStartUpRecords(Program& /*program*/) {}
void RunExitTidy(Program& /*program*/) {}

}  // namespace pawlodge
