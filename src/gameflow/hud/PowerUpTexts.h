// What the power-ups and the pre-level boosts are called: to the player, and in analytics events.
#pragma once

#include <array>

#include "board/api/ItemEnums.h"
#include "presentation/api/EPowerUpType.h"

namespace yumbo {

struct HelperTexts {
    const char* id;
    const char* nameKey;
    const char* descriptionKey;
};

inline constexpr std::array<HelperTexts, 5> kPowerUpTexts{{
    {"Hammer", "Hammer", "HummerDiscription"},
    {"PizzaCutter", "PizzaCutter", "PizzaCutterDiscription"},
    {"Oven", "Oven", "OvenDiscription"},
    {"Mixer", "Mixer", "MixerDiscription"},
    {"Sauce", "Sauce", "SauceDicription"},
}};

inline constexpr std::array<HelperTexts, BOOST_TYPE_COUNT> kBoostTexts{{
    {"Rocket", "Roket", "RocketDiscription"},
    {"Bomb", "Bomb", "BombDiscription"},
    {"Cube", "Rubic", "RubicDiscriotion"},
}};

// How many of one kind a purchase brings.
inline constexpr int kHelpersPerPurchase = 3;

constexpr const HelperTexts& TextsOf(EPowerUpType type) { return kPowerUpTexts.at(static_cast<size_t>(type)); }
constexpr const HelperTexts& TextsOf(EBoostType type) { return kBoostTexts.at(static_cast<size_t>(type)); }

}  // namespace yumbo
