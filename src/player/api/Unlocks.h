// The levels at which a player gets the boosts and each power-up.
#pragma once

#include <array>

namespace yumbo {

inline constexpr int BOOST_UNLOCK_LEVEL = 6;
inline constexpr int kBoostsGivenAtUnlock = 3;

inline constexpr std::array kPowerUpUnlockLevels{8, 12, 19, 25, 33};  // by EPowerUpType
inline constexpr int kPowerUpsGivenAtUnlock = 4;

}  // namespace yumbo
