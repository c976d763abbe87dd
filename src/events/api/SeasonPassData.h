// The definition of a season pass, and the player's progress in one.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "events/api/GameEventData.h"
#include "market/api/Product.h"

namespace yumbo {

struct SeasonPassStage {
    int RequirementPoint = 0;  // Counted from 0 in each stage.
    std::optional<Reward> FreeReward;
    std::optional<Reward> SeasonPassReward;
};
RECORD(SeasonPassStage, RequirementPoint, FreeReward, SeasonPassReward)

struct SeasonPassData : GameEventData {
    std::vector<SeasonPassStage> Stages;  // The first is open from the start; its pass reward is the pass itself.
    std::optional<Reward> GrandPrize;
    yumbo::Product Product;
    int MaxHeartReward = 0;  // The most lives that an owner can hold, until EndTime.

    int StageCount() const { return static_cast<int>(Stages.size()); }
    const yumbo::Product& GetProduct() const { return Product; }
    // Null outside the list.
    const SeasonPassStage* GetStage(int stageNumber) const {
        return stageNumber >= 0 && stageNumber < StageCount() ? &Stages[stageNumber] : nullptr;
    }
};
DERIVED_RECORD(SeasonPassData, GameEventData, Stages, GrandPrize, Product, MaxHeartReward)

enum class RewardState { NotReady, ReadyToClaim, Claimed };

// One entry in each list for every stage.
struct LocalRewardState {
    std::vector<RewardState> FreeRewardsState;
    std::vector<RewardState> SeasonPassRewardsState;
};
RECORD(LocalRewardState, FreeRewardsState, SeasonPassRewardsState)

struct SeasonPassProgressData : ProgressData {
    bool IsPurchased = false;
    int CurrentStage = 1;  // The one being filled; the stage count once all are.
    int CurrentPoint = 0;
    std::string RewardsState;  // LocalRewardsState as JSON text, which is how it is stored and sent.
    RewardState GrandPrizeState = RewardState::NotReady;

    LocalRewardState LocalRewardsState;

    // A stage without an entry is logged and reads as NotReady.
    RewardState GetFreeRewardState(int stageIndex) const;
    RewardState GetSeasonPassRewardState(int stageIndex) const;
};
DERIVED_RECORD(SeasonPassProgressData, ProgressData, IsPurchased, CurrentStage, CurrentPoint, RewardsState,
               GrandPrizeState)

}  // namespace yumbo
