// What a player sees of the running level, copied out as plain values: for the driver's `state` and for the bot.
#pragma once

#include <bitset>
#include <optional>
#include <vector>

#include "board/api/GridIndex.h"
#include "board/api/ItemData.h"
#include "board/api/ItemEnums.h"

namespace yumbo {

// What the picture of a cell's uppermost item tells, besides its kind.
struct ItemSigns {
    std::bitset<COLOR_COUNT + 1> heededColors;  // the groups that can hit it from beside, by EColor
    bool isAboutToClose = false;                // a hit is lost unless another follows
    bool isSpent = false;                       // no hit does anything now
    int fuse = 0;                               // the moves until it loses the level; 0 for never
};

struct CellView {
    std::optional<ItemData> Top() const { return lock ? lock : fill ? fill : inside; }

    GridIndex at;
    std::optional<ItemData> inside;
    std::optional<ItemData> fill;
    std::optional<ItemData> transparent;
    std::optional<ItemData> lock;
    ItemSigns signs;
    std::optional<GridIndex> portalTo;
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
