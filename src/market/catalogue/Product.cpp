/*
 * Answers questions about a product's rewards by searching its list in order.
 */
#include "market/api/Product.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace yumbo {

int Product::GetRewardAmount(RewardType kind) const {
    const auto found = std::ranges::find(Rewards, kind, &Reward::RewardType);
    if (found != Rewards.end()) return found->RewardCount;
    Log::Info("There is no {} reward in Product with id = {}", EnumName(kind), Id);
    // Tells a missing kind apart from one listed with a count of 0.
    return -1;
}

std::map<std::string, int> Product::ConvertRewardsToDictionary() const {
    std::map<std::string, int> counts;
    // `emplace` keeps the first entry of a kind: Coin 5 followed by Coin 10 gives 5.
    for (const Reward& reward : Rewards) counts.emplace(reward.Name(), reward.RewardCount);
    return counts;
}

}  // namespace yumbo
