// The rules of the two chests on the home page, and the draws of their contents. It grants nothing: the claim screen
// does. The application root owns the one instance.
#pragma once

#include "engine/core/Object.h"
#include "market/api/IChestManager.h"

namespace yumbo {

class FChestManager final : public Object, public IChestManager {
public:
    // Despite its name, the level chest's ready flag.
    static constexpr const char* STAR_CHEST_KEY = "StartChest";

    FChestManager();
    void Initialization() override;

    int LevelEarnStars() const override { return _levelEarnStars; }
    int LevelEarnedStars() const override { return _levelEarnStars; }
    bool HasLevelStars() const override { return _levelEarnStars > 0; }
    void AddLevelStar(int starCount) override;
    void ResetEarnStars() override { _levelEarnStars = 0; }

    int NextFoodChestLevel() const override;
    bool CanOpenLevelChest() const;
    bool IsChestReadyToOpen() const override;
    void SetIsChestReadyToOpen(bool isReady);
    void ChecklLevelChestState() override;
    void UseLevelChest() override { SetIsChestReadyToOpen(false); }
    std::vector<Reward> GetLevelChestRewardsForLevel() override;

    int StarRewardLimit() const override;
    // `Life` counts lives here.
    std::vector<Reward> GetStarChestRewards() override;

private:
    void Refresh();

    int _levelEarnStars = 0;
};

}  // namespace yumbo
