/*
 * Draws many chests at chosen player levels and collects the kinds of reward that turn up.
 * Comparing the collected set with the expected one catches both a reward that should not appear
 * and one that never does. The level lives in the loaded profile, which the chest manager follows,
 * so each test sets it before drawing or checking. The last test instead walks one level chest
 * through its states.
 */
#include <set>

#include "market/chests/FChestManager.h"
#include "presentation/api/PowerUpKind.h"
#include "support/FrameworkTest.h"
#include "support/LoadedProfile.h"

namespace yumbo {
namespace {

using enum RewardType;
using Kinds = std::set<RewardType>;

// Enough for every kind to turn up. Were the nine extras of the highest star chest equally likely,
// a given one would be missing from all 300 draws with a chance of (8/9)^300, less than one in
// 10^15.
constexpr int kDraws = 300;

class ChestManagerTest : public FrameworkTest {
protected:
    ChestManagerTest() { chests.Initialization(); }

    LoadedProfile profile;
    FChestManager chests;
};

// Just below and at each unlock level, the chest holds the power-ups unlocked by then.
TEST_F(ChestManagerTest, TheLevelDecidesWhichPowerUpsALevelChestHolds) {
    // A set, because power-ups that unlock at the same or neighbouring levels would name a level
    // twice.
    std::set<int> levels;
    for (const PowerUpKind& kind : PowerUpKinds()) levels.insert({kind.unlockLevel - 1, kind.unlockLevel});
    for (const int level : levels) {
        Kinds unlocked;
        // The names of power-ups must match those of the reward types, or value() fails here.
        for (const PowerUpKind& kind : PowerUpKinds())
            if (level >= kind.unlockLevel) unlocked.insert(ParseEnum<RewardType>(kind.name).value());
        const size_t count = unlocked.size();
        profile->SetCurrentLevel(level);
        std::set<int> coins;
        Kinds boosts, powerUps;
        for (int i = 0; i < kDraws; ++i) {
            const auto rewards = chests.GetLevelChestRewardsForLevel();
            // The order is fixed: coins, a boost, then a power-up once one is unlocked. The size
            // is asserted first because the lines below index into the list.
            ASSERT_EQ(rewards.size(), count == 0 ? 2u : 3u) << level;
            ASSERT_EQ(rewards[0].RewardType, Coin);
            coins.insert(rewards[0].RewardCount);
            boosts.insert(rewards[1].RewardType);
            if (count > 0) powerUps.insert(rewards[2].RewardType);
        }
        EXPECT_EQ(coins, (std::set{10, 15, 20, 25, 30}));
        EXPECT_EQ(boosts, (Kinds{Rocket, Bomb, Cube}));
        EXPECT_EQ(powerUps, unlocked) << level;
    }
}

TEST_F(ChestManagerTest, AStarChestHoldsCoinsAnExtraAndADifferentBoost) {
    // The kinds do not simply grow with the level: 12 gives only Hammer, while 10 and 19 also give
    // PizzaCutter.
    const std::pair<int, Kinds> bands[] = {{10, {Hammer, PizzaCutter}},
                                           {12, {Hammer}},
                                           {19, {Hammer, PizzaCutter}},
                                           {25, {Hammer, PizzaCutter, Oven, Life}},
                                           {33, {Hammer, PizzaCutter, Oven, Mixer, Life}},
                                           {34, {Hammer, PizzaCutter, Oven, Mixer, Sauce, Life}}};
    // Taken by copy, since the boosts are added to each band's set.
    for (auto [level, expected] : bands) {
        profile->SetCurrentLevel(level);
        expected.insert({Rocket, Bomb, Cube});
        Kinds seen;
        for (int i = 0; i < kDraws; ++i) {
            const auto rewards = chests.GetStarChestRewards();
            ASSERT_EQ(rewards.size(), 3u);
            // The extra may itself be a boost, so the boost in the last place has to be another
            // kind.
            ASSERT_NE(rewards[1].RewardType, rewards[2].RewardType);
            // Life comes in fives, and the other extras come singly.
            ASSERT_EQ(rewards[1].RewardCount, rewards[1].RewardType == Life ? 5 : 1);
            ASSERT_THAT(rewards[2].RewardType, testing::AnyOf(Rocket, Bomb, Cube));
            seen.insert(rewards[1].RewardType);
        }
        EXPECT_EQ(seen, expected) << level;
    }
}

TEST_F(ChestManagerTest, TheLevelChestStaysReadyUntilItIsUsedOrProgressIsReplaced) {
    profile->SetCurrentLevel(9);
    chests.ChecklLevelChestState();
    EXPECT_FALSE(chests.IsChestReadyToOpen());
    EXPECT_EQ(chests.NextFoodChestLevel(), 10);

    // Reaching level 10 makes the chest due: the check clears the level stars and moves the next
    // chest from 10 to 20.
    profile->SetCurrentLevel(10);
    chests.AddLevelStar(2);
    chests.ChecklLevelChestState();
    EXPECT_FALSE(chests.HasLevelStars());
    EXPECT_EQ(chests.NextFoodChestLevel(), 20);

    // No new chest is due at 11, so the one that is ready here was kept from level 10 through a
    // further check.
    profile->SetCurrentLevel(11);
    chests.ChecklLevelChestState();
    EXPECT_TRUE(chests.IsChestReadyToOpen());
    // The level stays at 11 and no check runs in between, so the event alone takes the chest away.
    Events().BroadcastEvent(ETypeEvent::OnRefreshProgress);
    EXPECT_FALSE(chests.IsChestReadyToOpen());
}

}  // namespace
}  // namespace yumbo
