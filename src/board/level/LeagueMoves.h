#pragma once

#include <algorithm>

namespace yumbo {

inline constexpr float MAX_MOVE_DECREASE_MULTI = 7;

// Each round of the league takes a tenth off a level's moves, down to 30 %. The arithmetic is single precision and in
// this order, so that every device gives a level the same moves.
constexpr int ShortenForLeague(int moves, int leagueMulti) {
    const float tenths = 10 - std::min(static_cast<float>(leagueMulti), MAX_MOVE_DECREASE_MULTI);
    return static_cast<int>(tenths * static_cast<float>(moves) * 0.1f);
}

}  // namespace yumbo
