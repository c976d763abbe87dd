/*
 * Looks up the state of a stage's free or pass reward; an index outside the list is logged and
 * answered with NotReady.
 */
#include "events/api/SeasonPassData.h"

#include "engine/core/Log.h"

namespace yumbo {
namespace {

RewardState StateAt(const std::vector<RewardState>& states, int index, std::string_view kind) {
    // std::ssize is signed, so a negative index is compared as such. With 5 states, 0 to 4 are
    // read, while -1 and 5 fall through to the log.
    if (index >= 0 && index < std::ssize(states)) return states[index];
    Log::Error("There is no {}RewardState with index {}", kind, index);
    return RewardState::NotReady;
}

}  // namespace

RewardState SeasonPassProgressData::GetFreeRewardState(int stageIndex) const {
    return StateAt(LocalRewardsState.FreeRewardsState, stageIndex, "Free");
}

RewardState SeasonPassProgressData::GetSeasonPassRewardState(int stageIndex) const {
    return StateAt(LocalRewardsState.SeasonPassRewardsState, stageIndex, "SeasonPass");
}

}  // namespace yumbo
