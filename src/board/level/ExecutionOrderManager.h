// The board's two counts of work in flight. The level manager owns it.
#pragma once

#include "board/api/IExecutionOrderManager.h"
#include "engine/core/Object.h"

namespace yumbo {

// Items and boosts report here when they start and finish, and the board counts as settled when
// neither count is above 0.
class ExecutionOrderManager : public Object, public IExecutionOrderManager {
public:
    ExecutionOrderManager();

    int RemainBoostForBlast() const override { return _boostCounter; }
    int MoverOrder() const override { return _moverOrder; }
    // Clears the counts but not the delayed removals already scheduled, which still subtract when
    // they fall due.
    void ResetOrders() override { _boostCounter = _moverOrder = 0; }

    void AddBoostToExecutionList(Boost& inputBoost, float delayTime) override;
    void AddBoostToExecutionList(Boost& inputBoost) override;
    // The caller owes one RemoveFromExecutionOrder for this.
    void AddToExecutionOrder() override { ++_boostCounter; }
    void RemoveFromExecutionOrder() override;
    void RemoveFromExecutionOrder(float delay) override;

    void AddItemMoveOrder() override { ++_moverOrder; }
    void RemoveItemMoveOrderForRefresh() override;
    void RemoveItemFromOrder() override;
    void RemoveItemMoveOrder(float delay) override;
    // Below 0 also counts as done, because RemoveItemMoveOrderForRefresh subtracts without a
    // floor.
    bool IsAllMovementDone() const override { return _moverOrder <= 0 && _boostCounter <= 0; }

    void StartCollectingMarkedBoost() override;
    void StartCollectingAllBoost() override;

private:
    int _boostCounter = 0;
    int _moverOrder = 0;
};

}  // namespace yumbo
