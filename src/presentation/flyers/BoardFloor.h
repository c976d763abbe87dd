// Keeps the flights of collected items to their goals inside the board's frame, however low the board. A flight that
// heads down before it rises takes its dip only as far as the centre of the board's lowest row, so that its picture
// stays within the frame; from a cell with no room below, it rises from where it was.
#pragma once

#include "engine/core/Math.h"

namespace yumbo {

// The control point of a quadratic flight from `start` to `goal`, raised where the curve would dip below the board's
// lowest row. Unchanged outside a level.
Vec2 KeepAboveTheBoardFloor(Vec2 start, Vec2 control, Vec2 goal);

// The deepest, below `fromY`, that a quadratic curve from `fromY` to `toY` may take its control point without the curve
// itself going below `floorY`. 0 when an end lies below the floor.
float DeepestDip(float fromY, float toY, float floorY);

}  // namespace yumbo
