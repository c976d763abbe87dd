// The two ends of a player's way, by taps alone. `levels journey` goes all of it.
#include "board/api/ILevelManager.h"
#include "framework/locator/CServiceLocator.h"
#include "levels/Campaign.h"
#include "levels/Journey.h"
#include "player/api/IPlayerProfile.h"
#include "support/GameTest.h"
#include "support/SlowBuild.h"

namespace yumbo {
namespace {

using testing::Contains;
using testing::Key;

// A fast build has time to pass every unlock.
constexpr int kOpeningLevels = kSlowBuild ? 10 : 41;

using JourneyTest = GameTest;

TEST_F(JourneyTest, ANewPlayerComesThroughTheOpeningLevels) {
    levels::Journey journey(game.emplace());
    for (int level = 1; level <= kOpeningLevels; ++level) {
        journey.WinLevel();
        ASSERT_EQ(Service<IPlayerProfile>().GetCurrentLevel(), level + 1);
    }
    EXPECT_THAT(journey.ScreensSeen(), Contains(Key("NewPowerupScreen")));
    EXPECT_EQ(journey.ScreensSeen().contains("EpisodeUnlock"), kOpeningLevels > 20);
}

TEST_F(JourneyTest, TheLastLevelLeadsIntoTheLeague) {
    levels::Journey journey(game.emplace(DriveOptions{.level = levels::kLastLevel}));
    ASSERT_EQ(Service<ILevelManager>().MaxGameLevel(), levels::kLastLevel);
    journey.WinLevel();
    journey.WinLevel();
    EXPECT_TRUE(Service<ILevelManager>().IsLeague());
    EXPECT_THAT(journey.ScreensSeen(), Contains(Key("LeagueScreen")));
}

}  // namespace
}  // namespace yumbo
