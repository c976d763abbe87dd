/*
 * Routes an amount to the profile's matching counter, trying power-ups first and then coins and
 * boosts.
 */
#include "market/rewards/RewardStock.h"

#include "board/api/ItemEnums.h"
#include "player/api/IPlayerProfile.h"
#include "presentation/api/PowerUpKind.h"

namespace yumbo {

bool AddToStock(IPlayerProfile& profile, RewardType kind, int amount) {
    // Power-ups are found by the kind's name, so they need no case in the switch below.
    if (const PowerUpKind* powerUp = FindPowerUpKind(EnumName(kind))) {
        profile.AddPowerUpCount(amount, powerUp->type);
        return true;
    }
    switch (kind) {
        case RewardType::Coin: profile.AddCoin(amount); break;
        case RewardType::Rocket: profile.AddBoostCount(amount, EBoostType::Rocket); break;
        case RewardType::Bomb: profile.AddBoostCount(amount, EBoostType::Bomb); break;
        case RewardType::Cube: profile.AddBoostCount(amount, EBoostType::Cube); break;
        // Returns before anything is changed, so the caller can handle the kind itself.
        default: return false;
    }
    return true;
}

}  // namespace yumbo
