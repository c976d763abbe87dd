// The bot wins every level in the real game, with no error logged. Win rates are measured by `levels measure`.
#include "board/api/IScoreManager.h"
#include "framework/locator/CServiceLocator.h"
#include "levels/Campaign.h"
#include "menu/episodes/EpisodeHandler.h"
#include "player/profile/PlayerProfile.h"
#include "support/GameTest.h"
#include "support/SlowBuild.h"

namespace yumbo {
namespace {

// At the lowest win rate allowed, 15%, a level would lose this many games running once in 400,000 times.
constexpr int kMostGames = 80;
// Slow builds play a sample, which moves through the waves of five.
constexpr int kLevelStep = kSlowBuild ? 21 : 1;

class EveryLevelTest : public GameTest, public testing::WithParamInterface<int> {
protected:
    bool WinsSomeGame(int level) {
        for (int games = 0; games < kMostGames; ++games) {
            dynamic_cast<PlayerProfile&>(Service<IPlayerProfile>()).SkipToLevel(levels::kPlayerLevel);
            game->Start(level);
            if (game->Bot().won) return true;
        }
        return false;
    }
};

TEST_P(EveryLevelTest, IsWonWithAStar) {
    Launch({.level = levels::kPlayerLevel, .server = "none"});
    const auto [first, last] = EpisodeHandler::GetLevelsForEpisode(GetParam());
    for (int level = first; level <= last; ++level) {
        if (level % kLevelStep != 0) continue;
        SCOPED_TRACE(fmt::format("level {}", level));
        EXPECT_TRUE(WinsSomeGame(level));
        if (level > 1) EXPECT_GE(Service<IScoreManager>().StarCount(), 1);
    }
}

INSTANTIATE_TEST_SUITE_P(Episode, EveryLevelTest,
                         testing::Range(1, EpisodeHandler::GetMapIdForLevel(levels::kLastLevel) + 1),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace yumbo
