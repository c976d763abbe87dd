#include "events/core/ClaimNote.h"

#include <algorithm>

#include "engine/core/Preferences.h"
#include "framework/locator/CServiceLocator.h"
#include "player/api/IPlayerProfile.h"
#include "player/api/PlayerGameDataV2.h"

namespace yumbo {
namespace {

std::vector<int> HeldAmounts() {
    const PlayerGameDataV2& data = Service<IPlayerProfile>().PlayerGameData();
    std::vector<int> amounts{data.CoinCount};
    amounts.insert(amounts.end(), data.PowerUpCounts.begin(), data.PowerUpCounts.end());
    amounts.insert(amounts.end(), data.BoostCounts.begin(), data.BoostCounts.end());
    amounts.push_back(data.UnlimitHeartTime);
    return amounts;
}

}  // namespace

ClaimNote ClaimNote::Take(std::string id, std::string progress, std::vector<Reward> rewards, std::string source,
                          std::string description) {
    Service<IPlayerProfile>().SaveGameData();
    return {.Id = std::move(id),
            .Progress = std::move(progress),
            .Rewards = std::move(rewards),
            .Source = std::move(source),
            .Description = std::move(description),
            .HeldBefore = HeldAmounts()};
}

bool ClaimNote::IsPaid() const {
    const std::vector<int> now = HeldAmounts();
    const size_t count = std::min(now.size(), HeldBefore.size());
    for (size_t i = 0; i < count; ++i) {
        if (now[i] > HeldBefore[i]) return true;
    }
    return false;
}

void ClaimNote::Pay(bool showCoin) const {
    auto& profile = Service<IPlayerProfile>();
    for (const Reward& reward : Rewards) profile.ClaimReward(reward, Source, Description, showCoin);
    profile.SaveGameData();
    // Unlimited lives keep their start there.
    Preferences::Save();
}

}  // namespace yumbo
