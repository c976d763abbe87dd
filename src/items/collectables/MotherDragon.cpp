#include "items/collectables/MotherDragon.h"

#include "board/api/IGridManager.h"
#include "items/collectables/Dragon.h"

namespace yumbo {
namespace {

constexpr int kBottomLeft = 2;

bool IsVacant(const IGridManager& grid, GridIndex at) {
    const ICellController& cell = grid.GetCell(at);
    return cell.IsUseable() && cell.IsEmpty() && !cell.IsBlock();
}

}  // namespace

// The row on which the dragon's bottom will rest. Whatever can fall has fallen by now, so the room is right below it.
int MotherDragon::GetMaxYIndex(const IGridManager& gridManager) const {
    auto [x, y] = _insideDragons[kBottomLeft]->ParentCell()->Index();
    while (IsVacant(gridManager, {x, y - 1}) && IsVacant(gridManager, {x + 1, y - 1})) --y;
    return y;
}

void MotherDragon::MoveDragons(IGridManager& gridManager) const {
    if (std::ranges::count(_insideDragons, nullptr) > 0) return;
    const int bottom = GetMaxYIndex(gridManager);
    if (bottom == _insideDragons[kBottomLeft]->ParentCell()->Index().y) return;
    for (int part = 0; part < std::ssize(_insideDragons); ++part)
        _insideDragons[part]->MoveDownDragon(part < kBottomLeft ? bottom + 1 : bottom);
    gridManager.FillDownGrid();
}

void MotherDragon::DestroyInsideDragons() const {
    for (Dragon* part : _insideDragons) {
        if (!part || part->IsLeader()) continue;
        part->ParentCell()->ClearItem(part);
        part->DisableSceneObject();
    }
}

}  // namespace yumbo
