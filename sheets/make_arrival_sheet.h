#pragma once
// Tasks, "&Make Arrival Sheet" (11857): pick the client, check the stay in,
// print the admission register entry, the arrival and return sheet and the
// pen label, and mark the client active again.

namespace pawlodge {

struct Program;

inline constexpr int kCommandMakeArrivalSheet = 11857;

void MakeArrivalSheet(Program& program);

}  // namespace pawlodge
