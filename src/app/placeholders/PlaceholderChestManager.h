// Lets the game run until the real IChestManager is built.
#pragma once

#include "framework/locator/CServiceLocator.h"
#include "market/api/IChestManager.h"

namespace yumbo {

// Registers itself as the chest service on construction, then reports that nothing is earned or
// ready, while calls that would change something do nothing.
class PlaceholderChestManager final : public Object, public IChestManager {
public:
    PlaceholderChestManager() { CServiceLocator::Register<IChestManager>(this); }

    void Initialization() override {}
    int LevelEarnStars() const override { return {}; }
    int LevelEarnedStars() const override { return {}; }
    bool HasLevelStars() const override { return {}; }
    void AddLevelStar(int) override {}
    void ResetEarnStars() override {}
    int NextFoodChestLevel() const override { return {}; }
    bool IsChestReadyToOpen() const override { return {}; }
    void ChecklLevelChestState() override {}
    void UseLevelChest() override {}
    std::vector<Reward> GetLevelChestRewardsForLevel() override { return {}; }
    // The one count that is not zero: progress reads as 0 of 20, and earned divided by limit gives
    // 0, not a division by zero.
    int StarRewardLimit() const override { return 20; }
    std::vector<Reward> GetStarChestRewards() override { return {}; }
};

}  // namespace yumbo
