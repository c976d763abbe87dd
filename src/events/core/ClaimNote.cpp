#include "events/core/ClaimNote.h"

#include <algorithm>

#include "engine/core/Preferences.h"
#include "framework/locator/CServiceLocator.h"
#include "market/api/IRewardController.h"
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

ClaimNote ClaimNote::Take(std::string id, std::string progress, std::vector<Reward> rewards, std::string description,
                          std::string source) {
    Service<IPlayerProfile>().SaveGameData();
    return {.Id = std::move(id),
            .Progress = std::move(progress),
            .Rewards = std::move(rewards),
            .Description = std::move(description),
            .Source = std::move(source),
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

void ClaimNote::Pay() const {
    for (const Reward& reward : Rewards) {
        if (const auto controller = Service<IRewardControllerFactory>().CreateInstance(reward.Name(), reward)) {
            controller->Claim(Description, Source, {});
        }
    }
    Service<IPlayerProfile>().SaveGameData();
    // Unlimited lives keep their start there.
    Preferences::Save();
}

}  // namespace yumbo
