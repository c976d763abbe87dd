#include "market/rewards/RewardStock.h"

#include "board/api/ItemEnums.h"
#include "player/api/IPlayerProfile.h"
#include "presentation/api/EPowerUpType.h"

namespace yumbo {

bool AddToStock(IPlayerProfile& profile, RewardType kind, int amount) {
    switch (kind) {
        case RewardType::Coin: profile.AddCoin(amount); break;
        case RewardType::Rocket: profile.AddBoostCount(amount, EBoostType::Rocket); break;
        case RewardType::Bomb: profile.AddBoostCount(amount, EBoostType::Bomb); break;
        case RewardType::Cube: profile.AddBoostCount(amount, EBoostType::Cube); break;
        case RewardType::Hammer: profile.AddPowerUpCount(amount, EPowerUpType::Hammer); break;
        case RewardType::PizzaCutter: profile.AddPowerUpCount(amount, EPowerUpType::PizzaCutter); break;
        case RewardType::Oven: profile.AddPowerUpCount(amount, EPowerUpType::Oven); break;
        case RewardType::Mixer: profile.AddPowerUpCount(amount, EPowerUpType::Mixer); break;
        case RewardType::Sauce: profile.AddPowerUpCount(amount, EPowerUpType::Sauce); break;
        default: return false;
    }
    return true;
}

}  // namespace yumbo
