// The client-care scenario scripts, run in-process on the client commands.
#include <cstdlib>

#include "tests/clients/care_fixture.h"

namespace pawlodge::testing {
namespace {

// Runs each listed robot script as a test case of its own, through CareApplication with an empty
// map of test commands, and passes when the run ends with exit status 0.
class CareScenarios : public ::testing::TestWithParam<const char*> {};

TEST_P(CareScenarios, Run) {
    RobotFolder folder;
    RobotOptions options = folder.Options();
    // Clock and seed are fixed, so dates and random choices come out the same on each run of a
    // script.
    options.now = ParseRobotTime("2026-12-18 10:00:00");
    options.seed = 5;
    const std::map<int, TestCommand> none;
    const RobotResult result = RunRobotScriptFile(
        std::string(PAWLODGE_SOURCE_DIR) + "/tests/scenarios/clients/" + GetParam(), options,
        [&none](Services& services) { return std::make_unique<CareApplication>(services, none); });
    EXPECT_EQ(result.exitStatus, 0) << result.Errors() << "\n" << result.transcript;
}

INSTANTIATE_TEST_SUITE_P(Scripts, CareScenarios,
                         ::testing::Values("care_past_clients.robot", "care_departed_cats.robot",
                                           "care_notes_and_memos.robot",
                                           "care_global_search.robot"));

}  // namespace
}  // namespace pawlodge::testing
