#pragma once
// Special Operations, "&Client Usage": the period dialog, the scan for the
// chosen order, the result window and, when it is closed with Print, the
// usage report.

#include "app/state/program.h"

namespace pawlodge {

void RunClientUsage(Program& program);

}  // namespace pawlodge
