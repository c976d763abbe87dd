// What a player sees of the running level, copied out as plain values: for the driver's `state` and for the bot.
#pragma once

#include <optional>
#include <vector>

#include "board/api/GridIndex.h"
#include "board/api/ItemData.h"

namespace yumbo {

struct CellView {
    GridIndex at;
    std::optional<ItemData> inside;
    std::optional<ItemData> fill;
    std::optional<ItemData> transparent;
    std::optional<ItemData> lock;
};

struct GoalView {
    ItemData item;
    int left = 0;
};

struct BoardView {
    // Nothing outside a level.
    static std::optional<BoardView> Capture();

    // Null for a hole, or beyond the edge.
    const CellView* Find(GridIndex at) const;

    int moves = 0;
    unsigned score = 0;
    bool locked = false;
    std::vector<GoalView> goals;
    std::vector<CellView> cells;  // the usable ones, in the order of PLAY_CELLS
};

}  // namespace yumbo
