#pragma once
// Special Operations, "Count Cat &Names" and "List Unique Names": the tally
// shown in the "Most Popular Names" window, printed from there with Print.

#include "app/state/program.h"

namespace pawlodge {

// uniqueMode false: Count Cat Names; true: List Unique Names.
void RunNameStatistics(Program& program, bool uniqueMode);

}  // namespace pawlodge
