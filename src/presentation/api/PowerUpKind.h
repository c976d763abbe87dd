// What the game needs of each power-up beyond its class: the level that brings it, its price, its picture, its texts,
// its name in analytics and rewards, and the tutorial that shows it. Each power-up declares these once, in its row of
// the table in `presentation/powerups/PowerUpKinds.cpp`; the slots, the offers, the stock, the rewards and the reports
// read them there. `PowerUpKindTest.EveryPowerUpDeclaresWhatTheGameNeedsOfIt` names whatever a row lacks.
#pragma once

#include <span>
#include <string_view>

#include "presentation/api/EPowerUpType.h"

namespace yumbo {

struct PowerUpKind {
    EPowerUpType type;
    // The member's name. Analytics, rewards (the `RewardType` of that name), the player's stock and the slot under
    // the board go by it.
    const char* name = "";
    // The level at which it is unlocked, with kPowerUpsGivenAtUnlock uses. It rises along the table, since the
    // unlock check walks it in order and stops at the first level not reached.
    int unlockLevel = 0;
    // In coins, for kHelpersPerPurchase of it.
    int price = 0;
    // On its slot, its offer, its announcement and wherever it is a reward.
    const char* picture = "";
    const char* nameKey = "";
    const char* descriptionKey = "";
    // The tutorial that its unlock level starts, whose first stage shows this power-up.
    const char* tutorial = "";
};

// In the order of EPowerUpType.
std::span<const PowerUpKind> PowerUpKinds();
// Throws std::out_of_range for a member without a row.
const PowerUpKind& PowerUpKindOf(EPowerUpType type);
// Null for a name that no power-up has, as that of a reward of another kind.
const PowerUpKind* FindPowerUpKind(std::string_view name);

}  // namespace yumbo
