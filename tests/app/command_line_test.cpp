#include "app/state/command_line.h"

#include <gtest/gtest.h>

namespace pawlodge {
namespace {

TEST(CommandLineTest, OneOrTwoArgumentsOnlyAndOnlyTheLastCounts) {
    struct Case {
        std::vector<std::string> args;
        bool directorySetup;
        bool establishmentDetails;
        bool colourTestPage;
    };
    const Case cases[] = {
        {{}, false, false, false},
        {{"-fdc"}, true, false, false},
        {{"-fec"}, false, true, false},
        {{"-test"}, false, false, true},
        {{"x", "-fdc"}, true, false, false},
        {{"-fdc", "x"}, false, false, false},  // the first of two is not looked at
        {{"-test", "-fec"}, false, true, false},
        {{"x", "-test"}, false, false, false},             // "-test" counts only on its own
        {{"-fdc", "-fec", "-test"}, false, false, false},  // three: none at all
        {{"-FDC"}, false, false, false},                   // compared exactly
        {{"-fdc "}, false, false, false},
        {{"fdc"}, false, false, false},
    };
    for (const Case& c : cases) {
        const CommandLineOptions options = ParseCommandLine(c.args);
        std::string shown;
        for (const std::string& arg : c.args) {
            shown += "[" + arg + "]";
        }
        EXPECT_EQ(options.forceDirectorySetup, c.directorySetup) << shown;
        EXPECT_EQ(options.forceEstablishmentDetails, c.establishmentDetails) << shown;
        EXPECT_EQ(options.colourTestPage, c.colourTestPage) << shown;
    }
}

}  // namespace
}  // namespace pawlodge
