// A kind and an amount. A chest or a combo-booster bundle also has a name and holds further rewards.
#pragma once

#include <string>
#include <vector>

#include "market/api/RewardType.h"

namespace yumbo {

struct Reward {
    yumbo::RewardType RewardType = yumbo::RewardType::None;
    int RewardCount = 0;
    std::string ChestType{};         // chests only: picks the chest's view
    std::string ComboBoosterType{};  // bundles only
    std::vector<Reward> Rewards{};   // the contents of either

    bool operator==(const Reward&) const = default;

    // The kind's member name: "Coin", "Life"...
    std::string Name() const { return std::string(EnumName(RewardType)); }
    // The contents without the empty entries.
    std::vector<Reward> GetExistingRewards() const {
        std::vector<Reward> existing = Rewards;
        std::erase_if(existing, [](const Reward& reward) {
            return reward.RewardCount <= 0 || reward.RewardType == yumbo::RewardType::None;
        });
        return existing;
    }
};

// {"RewardType": "Coin", "RewardCount": 5}, and a chest's or bundle's name and "Rewards". The kind travels as its name
// and is read without regard to case; one that is unknown throws JsonError. No reward at all is null.
void ReadJson(const Json& in, Reward& reward);
void WriteJson(Json& out, const Reward& reward);

}  // namespace yumbo
