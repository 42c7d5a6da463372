/*
 * Turns the argument list into start-up flags by comparing its last element only: "x" then "-fdc"
 * forces the directory setup, "-fdc" then "x" sets nothing.
 */
#include "app/state/command_line.h"

namespace pawlodge {

CommandLineOptions ParseCommandLine(const std::vector<std::string>& args) {
    CommandLineOptions options;
    // An empty list leaves here too, so back() below always has an element.
    if (args.size() != 1 && args.size() != 2) {
        return options;
    }
    const std::string& option = args.back();
    options.forceDirectorySetup = option == "-fdc";
    options.forceEstablishmentDetails = option == "-fec";
    options.colourTestPage = args.size() == 1 && option == "-test";
    return options;
}

}  // namespace pawlodge
