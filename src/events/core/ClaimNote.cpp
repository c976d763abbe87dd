/*
 * Keeps the paying of a claim repeatable by comparing amounts instead of trusting a flag. Take
 * saves the profile and photographs its counters, Pay grants the rewards and saves again, and
 * IsPaid compares the counters of the moment with the photograph. All three work on the one shared
 * player profile.
 */
#include "events/core/ClaimNote.h"

#include <algorithm>

#include "engine/core/Preferences.h"
#include "framework/locator/CServiceLocator.h"
#include "market/api/IRewardController.h"
#include "player/api/IPlayerProfile.h"
#include "player/api/PlayerGameDataV2.h"

namespace yumbo {

// Lays the counters out flat: coins, the power-ups, the boosts, then unlimited lives. HeldBefore
// is compared by position, so a changed order here would misread notes already stored.
std::vector<int> ClaimNote::Held() {
    const PlayerGameDataV2& data = Service<IPlayerProfile>().PlayerGameData();
    std::vector<int> amounts{data.CoinCount};
    amounts.insert(amounts.end(), data.PowerUpCounts.begin(), data.PowerUpCounts.end());
    amounts.insert(amounts.end(), data.BoostCounts.begin(), data.BoostCounts.end());
    amounts.push_back(data.UnlimitHeartTime);
    return amounts;
}

ClaimNote ClaimNote::Take(std::string id, std::string progress, std::vector<Reward> rewards, std::string description,
                          std::string source) {
    Service<IPlayerProfile>().SaveGameData();
    return {.Id = std::move(id),
            .Progress = std::move(progress),
            .Rewards = std::move(rewards),
            .Description = std::move(description),
            .Source = std::move(source),
            .HeldBefore = Held()};
}

bool ClaimNote::IsPaid() const { return HoldsMoreThan(HeldBefore); }

// One raised counter is enough: {100, 2} before and {100, 3} now gives true, while equal or lower
// amounts give false. Entries without a partner in the other list are ignored.
bool ClaimNote::HoldsMoreThan(const std::vector<int>& before) {
    const std::vector<int> now = Held();
    const size_t count = std::min(now.size(), before.size());
    for (size_t i = 0; i < count; ++i) {
        if (now[i] > before[i]) return true;
    }
    return false;
}

void ClaimNote::Pay() const {
    for (const Reward& reward : Rewards) {
        // A reward for which the factory gives no controller is passed over, and the rest are
        // still granted.
        if (const auto controller = Service<IRewardControllerFactory>().CreateInstance(reward.Name(), reward)) {
            controller->Claim(Description, Source, {});
        }
    }
    Service<IPlayerProfile>().SaveGameData();
    // Unlimited lives keep their start there.
    Preferences::Save();
}

}  // namespace yumbo
