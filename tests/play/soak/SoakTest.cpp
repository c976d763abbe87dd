// Short seeded runs of what the soak program does at length.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "soak/Kills.h"
#include "soak/RandomPlay.h"

namespace yumbo::soak {
namespace {

// Both suites take their print level from this constructor, which runs before each case because
// gtest builds a new fixture object for every test.
template <class Param>
class SoakTest : public testing::TestWithParam<Param> {
protected:
    SoakTest() { Log::SetPrintLevel(LogLevel::Error); }
};

using RandomPlayTest = SoakTest<int>;

TEST_P(RandomPlayTest, FindsNoFault) {
    // The parameter is the seed, so a failing case can be run again by itself: case 7 is seed 7
    // with the same 150 actions.
    const PlayReport report = PlayAtRandom({.seed = static_cast<uint64_t>(GetParam()), .actions = 150});
    EXPECT_TRUE(report.fault.empty()) << report.fault;
    // A run that never reached a screen could also end without a fault.
    EXPECT_FALSE(report.screens.empty());
}

// The end of the range is left out: seeds 0 to 11, twelve cases.
INSTANTIATE_TEST_SUITE_P(EveryPlayerOnEveryNetwork, RandomPlayTest, testing::Range(0, 12));

using KillsTest = SoakTest<Disk>;

TEST_P(KillsTest, NothingSavedOrPaidIsLost) { EXPECT_EQ(KillAtRandom({.kills = 3, .disk = GetParam()}).fault, ""); }

INSTANTIATE_TEST_SUITE_P(, KillsTest, testing::Values(Disk::Sound, Disk::Full, Disk::ReadOnly),
                         [](const auto& info) { return std::string(EnumName(info.param)); });

}  // namespace
}  // namespace yumbo::soak
