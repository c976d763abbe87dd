#include "items/spreaders/Spreader.h"

#include <utility>

#include "board/api/IExecutionOrderManager.h"
#include "framework/tasks/ITaskManager.h"

namespace yumbo {

void Spreader::SetData() {
    _targetCell = nullptr;
    ShowItemSprite(0);
    Listen(ETypeEvent::OnRefreshProgress, Bind(this, &Spreader::DisableSceneObject));
}

bool Spreader::OnCollectItem(ICellController& collectorCell, bool, Item*) {
    _targetCell = &collectorCell;
    // Counted as a move, or the last move of a level could be lost before this item has counted for its goal.
    Order().AddItemMoveOrder();
    Tasks().DoNextFrame(Bind(this, &Spreader::Break));
    return true;
}

void Spreader::Break() {
    if (!_targetCell) return;
    SpreadFrom(*std::exchange(_targetCell, nullptr));
    DestroyItem(true, true);
    Order().RemoveItemMoveOrderForRefresh();
}

void Spreader::OnTasksCancelled() {
    BoardItem::OnTasksCancelled();
    Abandon();
}

void Spreader::RemoveEventListener() {
    BoardItem::RemoveEventListener();
    Abandon();
}

// The level has ended between the hit and the break, and no cell leads to the item any more.
void Spreader::Abandon() {
    if (!std::exchange(_targetCell, nullptr)) return;
    Order().RemoveItemFromOrder();
    DisableSceneObject();
}

}  // namespace yumbo
