// The definition of a treasure hunt, and the player's progress in one.
#pragma once

#include <vector>

#include "events/api/GameEventData.h"
#include "market/api/Reward.h"

namespace yumbo {

enum class ChestType { None, Beronze, Silver, Gold };
NAMED_ENUM(ChestType, None, Beronze, Silver, Gold)

// The colour of that chest's pictures.
std::string ChestColor(ChestType type);

struct TreasureHuntStage {
    yumbo::ChestType ChestType = yumbo::ChestType::None;
    int StagePoint = 0;           // Compasses that fill it.
    int RewardCount = 0;          // How many of the pool its chest gives.
    std::vector<Reward> Rewards;  // The pool.

    std::vector<Reward> GetExistingRewards() const;
    // The pool's coins first, then others at random and none twice. A pool that is too small gives all it has.
    std::vector<Reward> DrawRewards() const;
};
RECORD(TreasureHuntStage, ChestType, StagePoint, RewardCount, Rewards)

struct TreasureHuntData : GameEventData {
    static constexpr int kTryCount = 3;

    std::vector<TreasureHuntStage> Stages;
    std::vector<int> PointsPerTrying;  // For a win at the first try, the second, and any later one.

    int StageCount() const { return static_cast<int>(Stages.size()); }
    const TreasureHuntStage& GetStage(int index) const { return Stages.at(static_cast<size_t>(index)); }
    // A list that is too short repeats its last value.
    int GetPointPerTrying(int index) const;
};
DERIVED_RECORD(TreasureHuntData, GameEventData, Stages, PointsPerTrying)

struct TreasureHuntProgressData : ProgressData {
    ChestType TH_Status = ChestType::None;  // Counts the chests claimed, past Gold if need be.
    int CurrentStage = 0;
    int StagePointGained = 0;      // May exceed the stage's target; the rest carries over.
    bool ReachedMaxPoint = false;  // A chest waits to be claimed.
    int CountTryingLevel = 0;      // Losses since the last counted win.
    bool FirstTimeShow = false;
};
DERIVED_RECORD(TreasureHuntProgressData, ProgressData, TH_Status, CurrentStage, StagePointGained, ReachedMaxPoint,
               CountTryingLevel, FirstTimeShow)

}  // namespace yumbo
