// The levels at which a player gets the boosts and each power-up. The table of power-ups
// (presentation/api/PowerUpKind.h) gives each its level from here.
#pragma once

namespace yumbo {

inline constexpr int BOOST_UNLOCK_LEVEL = 6;
inline constexpr int kBoostsGivenAtUnlock = 3;

inline constexpr int HAMMER_UNLOCK_LEVEL = 8;
inline constexpr int PIZZA_UNLOCK_LEVEL = 12;
inline constexpr int OVEN_UNLOCK_LEVEL = 19;
inline constexpr int MIXER_UNLOCK_LEVEL = 25;
inline constexpr int SAUCE_UNLOCK_LEVEL = 33;
inline constexpr int kPowerUpsGivenAtUnlock = 4;

}  // namespace yumbo
