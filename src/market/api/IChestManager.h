// The level chest, due every tenth level, and the star chest, filled by the stars of won levels.
#pragma once

#include <vector>

#include "market/api/Reward.h"

namespace yumbo {

class IChestManager {
public:
    static constexpr int kLevelsPerChest = 10;

    virtual ~IChestManager() = default;

    // Called once by the level manager.
    virtual void Initialization() = 0;

    // Both give the stars of the level just won, until the main menu has shown them.
    virtual int LevelEarnStars() const = 0;
    virtual int LevelEarnedStars() const = 0;
    virtual bool HasLevelStars() const = 0;
    virtual void AddLevelStar(int starCount) = 0;
    virtual void ResetEarnStars() = 0;

    virtual int NextFoodChestLevel() const = 0;
    virtual bool IsChestReadyToOpen() const = 0;
    // Readies the level chest when the current level is a multiple of ten.
    virtual void ChecklLevelChestState() = 0;
    virtual void UseLevelChest() = 0;
    virtual std::vector<Reward> GetLevelChestRewardsForLevel() = 0;

    virtual int StarRewardLimit() const = 0;
    virtual std::vector<Reward> GetStarChestRewards() = 0;
};

}  // namespace yumbo
