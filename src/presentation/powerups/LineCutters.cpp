/*
 * Clears a row or a column cell by cell on a timetable fixed at the tap. Each tool's Execute
 * starts its animation, spends a use and calls StartCutting, which books one UpdateDestroyQueue
 * per cell. The call that empties the list leads to OnLineCleared, from which each tool must score
 * and give back the input lock and the execution order that StartCutting took.
 */
#include "presentation/powerups/LineCutters.h"

#include "board/api/IExecutionOrderManager.h"
#include "board/api/IGridManager.h"
#include "board/api/IScoreManager.h"
#include "board/item/Item.h"
#include "framework/events/IEventManager.h"
#include "framework/locator/CServiceLocator.h"
#include "framework/tasks/ITaskManager.h"
#include "gameflow/api/IAudioManager.h"
#include "gameflow/api/IGameHUD.h"
#include "presentation/api/IAnimationManagement.h"
#include "presentation/powerups/PowerUpConfigurationData.h"

namespace yumbo {
namespace {

constexpr float kOvenScoreDelay = 0.2f;

}  // namespace

// With a delay of 0.5 and an interval of 0.1, three cells are hit at 0.5, 0.6 and 0.7 seconds.
void LineCutter::StartCutting(ICellController& cell, ETypeRoket direction, float delay, float interval) {
    _selectedCell = &cell;
    // Cells are taken from the back, so the first to be hit must be last in this list. It must not
    // be empty, since only the last hit leads to the unlock.
    _listItem = Grid().GetCellInLine(cell.Index(), direction);
    _itemCounter = 0;

    Events().BroadcastEvent(ETypeEvent::StartCollectItems);
    Order().AddToExecutionOrder();
    Hud().SetLockInput();
    // All timed from the tap: waits chained one to another would each be rounded up to a frame, and fall behind the
    // tool.
    for (size_t i = 0; i < _listItem.size(); ++i)
        Tasks().StartDelayTask(Bind(this, &LineCutter::UpdateDestroyQueue), delay + interval * static_cast<float>(i));
    HoldBackIce();
}

void LineCutter::UpdateDestroyQueue() {
    ICellController& cell = *_listItem.back();
    _listItem.pop_back();
    // Only a hit for which CollectLastItem returns true counts for the score.
    if (cell.CollectLastItem(true, cell.LastItem())) ++_itemCounter;

    if (_listItem.empty()) OnLineCleared();
}

void LineCutter::AddScore() { Score().AddScore(_itemCounter, _selectedCell->Position(), EColor::None); }

void Train::Execute(ICellController& cell) {
    if (const Item* item = cell.LastItem(); item && !item->CanExecuteByTrain()) return Refuse(cell);

    PlaySound(EClipName::PizzaCutterPunch);
    Service<IAnimationManagement>().PlayPizzaCutter(cell.Position().y);
    Spend(EPowerUpType::PizzaCutter);
    StartCutting(cell, ETypeRoket::Horizontal, Config()._trainDelayInterval, Config()._trainRepeatDelayInterval);
}

void Train::OnLineCleared() {
    AddScore();
    Hud().SetUnlockInput();
    // Input opens at once, but the execution order is held until the next frame.
    Tasks().DoNextFrame(Bind(this, [] { Order().RemoveFromExecutionOrder(); }));
}

// No item is refused here, unlike in Train, so the tap spends a use whatever the cell holds.
void VacuumCleaner::Execute(ICellController& cell) {
    Service<IAnimationManagement>().PlayTrain(cell.Position().x);
    Spend(EPowerUpType::Oven);
    PlaySound(EClipName::OvenFallDown);
    StartCutting(cell, ETypeRoket::Vertical, Config()._vacuumStartCollectDelay, Config()._vacuumItemCollectSpeed);
}

void VacuumCleaner::OnLineCleared() {
    Tasks().StartDelayTask(Bind(this, &VacuumCleaner::Refresh), Config()._vacuumRefreshDelay);
}

void VacuumCleaner::Refresh() {
    Tasks().StartDelayTask(Bind(this, [this] { AddScore(); }), kOvenScoreDelay);
    Hud().SetUnlockInput();
    Order().RemoveFromExecutionOrder();
}

}  // namespace yumbo
