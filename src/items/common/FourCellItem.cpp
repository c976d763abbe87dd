/*
 * Ties one item to up to four cells, filled in one by one through SetSideCell. The cell list
 * drives the position, the effects and the freeing, and a list of collectors filters repeated hits
 * until the next fall.
 */
#include "items/common/FourCellItem.h"

#include <algorithm>

namespace yumbo {

void FourCellItem::SetSideCell(int sideId, ICellController& cell) {
    // Tested before the cell is stored, so only the first cell of a use subscribes and the later
    // three don't add duplicates.
    if (std::ranges::count(_sideCells, nullptr) == std::ssize(_sideCells))
        Listen(ETypeEvent::OnStartShifterFillDown, Bind(this, [this] { _itemsCollected.clear(); }));
    _sideCells[Checked(sideId, 0, 3)] = &cell;
}

void FourCellItem::SetPosition(Vec2 position) {
    // Cells 0 and 3 are diagonal, so their midpoint is the centre: (0, 1) and (1, 0) give (0.5,
    // 0.5). Until both are set, the given position is used.
    const bool isWhole = _sideCells.front() && _sideCells.back();
    BoardItem::SetPosition(isWhole ? (_sideCells.front()->Position() + _sideCells.back()->Position()) / 2.f : position);
}

bool FourCellItem::IsNewCollector(const Item* collectorItem) {
    if (std::ranges::count(_itemsCollected, collectorItem) > 0) return false;
    // A null collector is never remembered, so each such hit counts as new.
    if (collectorItem) _itemsCollected.push_back(collectorItem);
    return true;
}

void FourCellItem::FreeCells() {
    for (ICellController* cell : _sideCells)
        if (cell) cell->ClearItem(this);
}

void FourCellItem::SpawnEffectOnEachCell(std::string_view pool) const {
    for (const ICellController* cell : _sideCells)
        if (cell) SpawnEffect(pool, cell->Position());
}

void FourCellItem::DestroyItem(bool, bool) {
    FreeCells();
    DisableSceneObject();
}

void FourCellItem::OnDisable() {
    _sideCells = {};
    _itemsCollected.clear();
    BoardItem::OnDisable();
}

}  // namespace yumbo
