#pragma once
// "Change &Data Set": another folder becomes the DataDirectory of the next
// start. The running program keeps its data set until it ends, which it does
// at once after a successful change.

namespace pawlodge {

struct Program;

inline constexpr int kCommandChangeDataSet = 11842;

void ChangeDataSet(Program& program);

}  // namespace pawlodge
