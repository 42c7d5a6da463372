#pragma once
// The first run's choice of the data folder ("Directory Setup"). Whatever
// the answers, the program ends afterwards: the folder is used from the next
// start.

namespace pawlodge {

struct Program;

void RunDirectorySetup(Program& program);

}  // namespace pawlodge
