#pragma once
// The program's command-line options.

#include <string>
#include <vector>

namespace pawlodge {

struct CommandLineOptions {
    bool forceDirectorySetup = false;        // "-fdc": the Directory Setup dialog at start-up
    bool forceEstablishmentDetails = false;  // "-fec": the Establishment Details dialog
    bool colourTestPage = false;             // "-test": the colour test page for arrival sheet 3
};

// `args` without the program's name. Options are looked at only when there are
// exactly one or two arguments: one may be "-fdc", "-fec" or "-test"; of two,
// only the second counts, and only as "-fdc" or "-fec". Compared exactly.
CommandLineOptions ParseCommandLine(const std::vector<std::string>& args);

}  // namespace pawlodge
