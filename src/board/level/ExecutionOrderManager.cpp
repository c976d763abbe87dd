/*
 * Counts the boosts going off and the items moving, and tells the grid when work runs out. Each
 * addition needs one removal, at once or delayed. The end of a move reports a settled board if
 * both counts are down, while the end of a boost just raises the refresh flag.
 */
#include "board/level/ExecutionOrderManager.h"

#include <algorithm>

#include "board/api/IGridManager.h"
#include "board/boosts/Boost.h"
#include "framework/locator/CServiceLocator.h"
#include "framework/tasks/ITaskManager.h"

namespace yumbo {
namespace {

constexpr float BOOST_COLLECT_INTERVAL = 0.65f;

IGridManager& Grid() { return Service<IGridManager>(); }

}  // namespace

ExecutionOrderManager::ExecutionOrderManager() { CServiceLocator::Register<IExecutionOrderManager>(this); }

void ExecutionOrderManager::AddBoostToExecutionList(Boost& inputBoost, float delayTime) {
    // Counted before the delay, so the board is not taken as settled while the boost waits.
    AddToExecutionOrder();
    Tasks().StartDelayTask(Bind(&inputBoost, &Boost::ImmediateBlast), delayTime);
}

void ExecutionOrderManager::AddBoostToExecutionList(Boost& inputBoost) {
    AddToExecutionOrder();
    inputBoost.ImmediateBlast();
}

void ExecutionOrderManager::RemoveFromExecutionOrder() {
    --_boostCounter;
    Grid().SetRefreshFlag(true);
}

void ExecutionOrderManager::RemoveFromExecutionOrder(float delay) {
    Tasks().StartDelayTask(Bind(this, [this] { RemoveFromExecutionOrder(); }), delay);
}

void ExecutionOrderManager::RemoveItemMoveOrderForRefresh() {
    --_moverOrder;
    if (IsAllMovementDone()) Grid().OnVisaulShiftDone();
}

// Lowers the count without telling the grid, for an item whose journey goes on.
void ExecutionOrderManager::RemoveItemFromOrder() { _moverOrder = std::max(_moverOrder - 1, 0); }

void ExecutionOrderManager::RemoveItemMoveOrder(float delay) {
    Tasks().StartDelayTask(Bind(this, &ExecutionOrderManager::RemoveItemMoveOrderForRefresh), delay);
}

// The task repeats until the grid answers true.
void ExecutionOrderManager::StartCollectingMarkedBoost() {
    Tasks().RepeadTaskByIntervalUntil(BOOST_COLLECT_INTERVAL, this, [] { return Grid().CollectMarkedBoost(); });
}

void ExecutionOrderManager::StartCollectingAllBoost() {
    Tasks().RepeadTaskByIntervalUntil(BOOST_COLLECT_INTERVAL, this, [] { return Grid().CollectAllBoost(); });
}

}  // namespace yumbo
