// The levels at which a player gets the boosts and each power-up.
#pragma once

#include <array>

namespace yumbo {

inline constexpr int BOOST_UNLOCK_LEVEL = 6;
inline constexpr int kBoostsGivenAtUnlock = 3;

inline constexpr int HAMMER_UNLOCK_LEVEL = 8;
inline constexpr int PIZZA_UNLOCK_LEVEL = 12;
inline constexpr int OVEN_UNLOCK_LEVEL = 19;
inline constexpr int MIXER_UNLOCK_LEVEL = 25;
inline constexpr int SAUCE_UNLOCK_LEVEL = 33;
// By EPowerUpType.
inline constexpr std::array kPowerUpUnlockLevels{HAMMER_UNLOCK_LEVEL, PIZZA_UNLOCK_LEVEL, OVEN_UNLOCK_LEVEL,
                                                 MIXER_UNLOCK_LEVEL, SAUCE_UNLOCK_LEVEL};
inline constexpr int kPowerUpsGivenAtUnlock = 4;

}  // namespace yumbo
