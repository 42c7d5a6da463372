#pragma once
// The start-up sequence of the main frame, up to the moment the data set is
// open: the data folder (or the first run's choice of one), the settings of
// the screen and the reminders, and the client index with its format check.

#include <cstdint>
#include <ctime>
#include <string_view>

namespace pawlodge {

struct Program;
class DataFolderLock;

// Runs the sequence with the "CurrentDir" value read for the title. True
// when the data set is open; false when the program ended on the way
// (first run, another program on the same data, unreadable or incompatible
// index), in which case no data file has been written.
bool RunStartUpSequence(Program& program, std::string_view currentDir, DataFolderLock& lock);

// An index stamp the program can work with: 0 (made by this program) or the
// stamp of the current format.
bool IsCompatibleFormatStamp(std::int32_t formatStamp);

// Local time of a calendar time (TZ honoured).
std::tm LocalTimeOf(std::int64_t time);

}  // namespace pawlodge
