/*
 * Takes a collected item out of play and brings it to the goal panel. CountForGoal reports it,
 * StartMovement records the slot if one is assigned, and LeaveCell then either starts the flight
 * or returns the item to its pool. A pending take-off is tracked by its task id so that it runs at
 * most once.
 */
#include "items/common/GoalMover.h"

#include <utility>

#include "board/config/MoveItemsConfigurationData.h"
#include "board/config/SharedSettings.h"
#include "engine/core/Random.h"
#include "engine/scene/Node.h"
#include "presentation/api/IVisualManager.h"

namespace yumbo {
namespace {

constexpr int kFlightOrder = 4000;
constexpr float kMinTakeOffDelay = 0.02f;
constexpr float kMaxTakeOffDelay = 0.1f;

}  // namespace

void GoalMover::SetUpItem() {
    _itemAnimationConfig = &SharedSettings<MoveItemsConfigurationData>().GetItemCurve(Type());
}

void GoalMover::CollectAndFly() {
    CountForGoal();
    LeaveCell();
}

void GoalMover::CountForGoal() {
    // Cleared before the report, so a slot left from an earlier use can't start a flight, and a
    // slot assigned during the report isn't lost.
    _hasGoalSlot = false;
    ReportCollected(true, true);
}

void GoalMover::StartMovement(Vec2 objectivePosition, int objectiveIndex) {
    _objectivePosition = objectivePosition;
    _objectiveIndex = objectiveIndex;
    _hasGoalSlot = true;
}

void GoalMover::LeaveCell() {
    // Board listeners go first; the flight then relies on its own separate list, which this call
    // doesn't touch.
    RemoveEventListener();
    if (!_hasGoalSlot) return DisableSceneObject();
    StopMovement();
    // No cell holds the item any more, so emptying the board would miss it.
    for (ETypeEvent event : {ETypeEvent::OnQuitGamePlay, ETypeEvent::OnStartLoadingGamePlay})
        _flightListeners.Listen(event, Bind(this, &GoalMover::DisableSceneObject));
    Fly();
}

void GoalMover::Fly() {
    _takeOffTask = After(Random::Range(kMinTakeOffDelay, kMaxTakeOffDelay), [this] { TakeOff(); });
}

void GoalMover::TakeOff() {
    // Cleared first, so that neither a cancellation nor OnDisable treats the finished wait as
    // still pending.
    _takeOffTask = kNoTask;
    StartMoveToGoalAnimation();
    SetSortingOrder(kFlightOrder);
    OnTakeOff();
}

// Starts without the take-off delay and needs the slot data from StartMovement, which LeaveCell
// has checked before it calls Fly.
void GoalMover::FlyLikeAPicture() {
    SetSortingOrder(kFlightOrder);
    OnTakeOff();
    Visuals().MoveObjectToGoal(Position(), GetNode(), _objectiveIndex, _objectivePosition,
                               Bind(this, &GoalMover::Land));
}

void GoalMover::Land(int objectiveIndex) {
    Events().BroadcastEvent(ETypeEvent::OnObjectiveUpdate, objectiveIndex, -1);
    DisableSceneObject();
}

void GoalMover::OnTasksCancelled() {
    BoardItem::OnTasksCancelled();
    // A cancelled wait would leave the item hanging in place, so it takes off at once.
    if (_takeOffTask != kNoTask) TakeOff();
}

void GoalMover::OnDisable() {
    // Keeps a waiting take-off from firing on an item that is already back in its pool.
    if (_takeOffTask != kNoTask) Tasks().RemoveTask(std::exchange(_takeOffTask, kNoTask));
    _flightListeners.Clear();
    BoardItem::OnDisable();
}

}  // namespace yumbo
