// What the power-ups and the pre-level boosts are called: to the player, and in analytics events. The power-ups' come
// from their declarations (presentation/api/PowerUpKind.h).
#pragma once

#include <array>

#include "board/api/ItemEnums.h"
#include "presentation/api/PowerUpKind.h"

namespace yumbo {

struct HelperTexts {
    const char* id;
    const char* nameKey;
    const char* descriptionKey;
};

inline constexpr std::array<HelperTexts, BOOST_TYPE_COUNT> kBoostTexts{{
    {"Rocket", "Roket", "RocketDiscription"},
    {"Bomb", "Bomb", "BombDiscription"},
    {"Cube", "Rubic", "RubicDiscriotion"},
}};

// How many of one kind a purchase brings.
inline constexpr int kHelpersPerPurchase = 3;

inline HelperTexts TextsOf(EPowerUpType type) {
    const PowerUpKind& kind = PowerUpKindOf(type);
    return {kind.name, kind.nameKey, kind.descriptionKey};
}
constexpr const HelperTexts& TextsOf(EBoostType type) { return kBoostTexts.at(static_cast<size_t>(type)); }

}  // namespace yumbo
