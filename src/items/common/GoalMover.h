// An item that flies to the goal panel itself. It counts when it is collected; the shown count falls when it lands. If
// no open goal calls for it, it returns to its pool at once.
#pragma once

#include "framework/tasks/ITaskManager.h"
#include "items/common/BoardItem.h"

namespace yumbo {

class GoalMover : public BoardItem, public IObjectiveMover {
public:
    void StartMovement(Vec2 objectivePosition, int objectiveIndex) final;

protected:
    // Counts the item and sends it off; the caller has its cell let go of it.
    void CollectAndFly();
    // The two halves of that, for an item that has something to do in between.
    void CountForGoal();
    void LeaveCell();

    // By default: after a moment, the rise and swoop of the kind's curves in "MoveItemsConfigurationData".
    virtual void Fly();
    // Has the visual manager carry the item along the curve of an ordinary goal picture.
    void FlyLikeAPicture();
    // The item is over everything else and on its way: the moment for its flying clip.
    virtual void OnTakeOff() {}

    void SetUpItem() override;
    void OnTasksCancelled() override;
    void OnDisable() override;

private:
    void TakeOff();
    void Land(int objectiveIndex);

    bool _hasGoalSlot = false;
    TaskId _takeOffTask = kNoTask;
    Listeners _flightListeners;
};

}  // namespace yumbo
