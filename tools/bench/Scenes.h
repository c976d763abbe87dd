// The situations that several measurements put the game in.
#pragma once

#include "drive/Driver.h"

namespace yumbo::bench {

// Far enough for everything to be unlocked.
inline constexpr int kPlayerLevel = 60;

// Nine by nine cells of cubes, boosts and obstacles, with two colour-clearing cubes side by side in the middle.
void StartFullBoard(Driver& game, int redsToCollect = 999);
// Joins those two, and runs until the board is at rest or the level is over.
void JoinCubes(Driver& game);
// Has the bot play a level. After a win it goes home and through whatever opens there.
void PlayLevel(Driver& game, int level);

}  // namespace yumbo::bench
