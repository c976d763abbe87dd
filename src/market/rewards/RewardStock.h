// Puts coins, boosts and power-ups into the player's stock, for those who report the change in their own words.
#pragma once

#include "market/api/RewardType.h"

namespace yumbo {

class IPlayerProfile;

// False, and nothing changes, for any other kind. `Life` is one of those: what it counts depends on who gives it.
bool AddToStock(IPlayerProfile& profile, RewardType kind, int amount);

}  // namespace yumbo
