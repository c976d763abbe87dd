// The plane around the usable cells, cut into a few rectangles: beside the board, above and below each run of columns
// that share their outline, and in its holes. A mask of it lets an item on its way to a cell show only over the board.
#pragma once

#include <vector>

#include "board/api/CellGrid.h"
#include "engine/core/Math.h"

namespace yumbo {

// Relative to the middle cell's centre. It reaches far enough beyond the grid to cover any screen.
std::vector<Rect> SurroundingsOf(const CellGrid& grid, Vec2 cellSize);

}  // namespace yumbo
