#include "presentation/flyers/BoardFloor.h"

#include <cmath>
#include <limits>

#include "board/api/ICellController.h"
#include "board/api/IGridManager.h"
#include "framework/locator/CServiceLocator.h"

namespace yumbo {
namespace {

// The centre of the lowest usable cell, in world units; none without a board.
float BoardFloor() {
    float floor = -std::numeric_limits<float>::infinity();
    const Ref<IGridManager> grid = CServiceLocator::Resolve<IGridManager>();
    if (!grid) return floor;
    for (const GridIndex at : PLAY_CELLS) {
        const ICellController& cell = grid->GetCell(at);
        if (!cell.IsUseable()) continue;
        const float y = cell.Position().y;
        floor = std::isinf(floor) ? y : std::min(floor, y);
    }
    return floor;
}

}  // namespace

// A quadratic curve from s through a control point d below it to g, with h = g - s, is lowest at s - d² / (2d + h).
// That stays at or above the floor, m below s, while d² <= m (2d + h), that is while d <= m + sqrt(m² + m h).
float DeepestDip(float fromY, float toY, float floorY) {
    const float room = fromY - floorY;
    const float rise = toY - fromY;
    if (room <= 0 || room + rise < 0) return 0;
    return room + std::sqrt(room * room + room * rise);
}

Vec2 KeepAboveTheBoardFloor(Vec2 start, Vec2 control, Vec2 goal) {
    if (control.y >= start.y) return control;
    const float floor = BoardFloor();
    if (std::isinf(floor)) return control;
    control.y = std::max(control.y, start.y - DeepestDip(start.y, goal.y, floor));
    return control;
}

}  // namespace yumbo
