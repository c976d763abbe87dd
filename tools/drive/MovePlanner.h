// The bot's judgement. Like a decent player it looks one move ahead, sees only the board, prefers moves that serve the
// goals, and saves boosts for combining until the end is in sight. It never looks at the moves left, so that games with
// ample moves tell how often any smaller number would have been enough.
#pragma once

#include <vector>

#include "drive/BoardView.h"

namespace yumbo {

// The cells worth tapping, the best first; one for each group of cubes or cluster of boosts.
std::vector<GridIndex> RankMoves(const BoardView& board);

}  // namespace yumbo
