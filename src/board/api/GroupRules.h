// The rules of a tap on a coloured cube, kept in this one place: how many touching cubes of one colour make a move, and
// how many leave each boost. The cube, the group search, the deadlock check with its hints and shuffle, the bot and the
// tests' boards all read them from here, so that changing a rule is changing one number.
#pragma once

#include <cstddef>

#include "board/api/ItemEnums.h"

namespace yumbo {

// Fewer touching cubes of one colour only shake, and cost no move.
inline constexpr int kSmallestGroup = 2;
// The smallest groups that merge into a rocket, a bomb and a colour-clearing cube.
inline constexpr int kRocketGroup = 5;
inline constexpr int kBombGroup = 7;
inline constexpr int kCubeGroup = 9;

static_assert(kSmallestGroup >= 2 && kSmallestGroup <= kRocketGroup && kRocketGroup < kBombGroup &&
                  kBombGroup < kCubeGroup,
              "each boost takes a larger group than the one before, and the smallest group clears");

constexpr bool IsPlayableGroup(size_t cubes) { return cubes >= static_cast<size_t>(kSmallestGroup); }

// The boost that a group of this size makes, as the look that announces it.
constexpr EStateBead BoostOfGroup(size_t cubes) {
    return cubes >= kCubeGroup     ? EStateBead::Cube
           : cubes >= kBombGroup   ? EStateBead::Bomb
           : cubes >= kRocketGroup ? EStateBead::Rocket
                                   : EStateBead::Normal;
}

}  // namespace yumbo
