// Counts the work in flight on the board: boosts that have yet to finish blasting, and items on the move. The board
// has settled when both counts are zero, so whoever raises one must lower it exactly once.
#pragma once

namespace yumbo {

class Boost;

class IExecutionOrderManager {
public:
    virtual ~IExecutionOrderManager() = default;

    virtual int RemainBoostForBlast() const = 0;
    virtual int MoverOrder() const = 0;
    virtual void ResetOrders() = 0;

    // Counts the boost and blasts it, after the delay in seconds or at once.
    virtual void AddBoostToExecutionList(Boost& inputBoost, float delayTime) = 0;
    virtual void AddBoostToExecutionList(Boost& inputBoost) = 0;
    virtual void AddToExecutionOrder() = 0;
    // Releases one blast and asks the board for a refresh.
    virtual void RemoveFromExecutionOrder() = 0;
    virtual void RemoveFromExecutionOrder(float delay) = 0;

    virtual void AddItemMoveOrder() = 0;
    // Releases one move; the last one, with no blast pending, settles the board.
    virtual void RemoveItemMoveOrderForRefresh() = 0;
    // Releases one move without ever settling the board.
    virtual void RemoveItemFromOrder() = 0;
    virtual void RemoveItemMoveOrder(float delay) = 0;
    virtual bool IsAllMovementDone() const = 0;

    // Sets off the marked boosts, or all of them, one after another.
    virtual void StartCollectingMarkedBoost() = 0;
    virtual void StartCollectingAllBoost() = 0;
};

}  // namespace yumbo
