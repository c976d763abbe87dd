/*
 * Works out what a stage's chest gives and how many compasses a win is worth.
 */
#include "events/treasure_hunt/TreasureHuntData.h"

#include <algorithm>

#include "engine/core/Random.h"

namespace yumbo {

std::string ChestColor(ChestType type) {
    switch (type) {
        case ChestType::Silver: return "silver";
        case ChestType::Gold: return "yellow";
        // Also catches None and status values counted past Gold.
        default: return "orange";
    }
}

std::vector<Reward> TreasureHuntStage::GetExistingRewards() const {
    return Reward{.Rewards = Rewards}.GetExistingRewards();
}

std::vector<Reward> TreasureHuntStage::DrawRewards() const {
    std::vector<Reward> pool = GetExistingRewards();
    std::vector<Reward> drawn;
    const auto take = [&](auto place) {
        // Copied before the erase, which invalidates the iterator. Erasing is what keeps a reward
        // from being drawn twice.
        drawn.push_back(*place);
        pool.erase(place);
    };
    if (const auto coins = std::ranges::find(pool, RewardType::Coin, &Reward::RewardType); coins != pool.end())
        take(coins);
    while (std::ssize(drawn) < RewardCount && !pool.empty()) take(pool.begin() + Random::Index(pool.size()));
    return drawn;
}

int TreasureHuntData::GetPointPerTrying(int index) const {
    if (PointsPerTrying.empty()) return 0;
    // With the values 10 and 5, last is 1, so index 4 gives 5. Values beyond the third are
    // ignored.
    const int last = std::min(kTryCount, static_cast<int>(PointsPerTrying.size())) - 1;
    return PointsPerTrying[static_cast<size_t>(std::clamp(index, 0, last))];
}

}  // namespace yumbo
