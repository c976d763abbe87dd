#pragma once

#include <string>

namespace yumbo {

// Pays the player for something done outside the game, reports it under `reason`, and updates the menu's header.
void RewardCoins(int amount, const std::string& reason);

}  // namespace yumbo
