/*
 * Takes the box through three steps. When a fill-down starts, it claims a cake in the cell above
 * and counts for the goal; when all moves have finished, it hides that cake and plays the packing
 * clip; when the clip's time is up, it frees both cells and leaves the board. `_cake` and
 * `_packingTask` hold the current step, so an event that comes twice does nothing the second time.
 */
#include "items/collectables/CakePocket.h"

#include <utility>

#include "board/api/IGridManager.h"
#include "engine/anim/Animation.h"
#include "engine/scene/Node.h"
#include "items/collectables/Cake.h"

namespace yumbo {
namespace {

constexpr int kPackingRow = 101;  // Over every real one.

}  // namespace

void CakePocket::SetData() {
    _isCakeCollected = false;
    _animation->Play(kOpenAnimation);
    Listen(ETypeEvent::OnStartShifterFillDown, Bind(this, &CakePocket::OnStartShifterFillDown));
    Listen(ETypeEvent::OnFinishAllMoveItems, Bind(this, &CakePocket::UpperCakeAnimation));
    ListenToInput(EInputEvent::ContinuGamePlay, Bind(this, [this](int) { UpperCakeAnimation(); }));
}

void CakePocket::OnStartShifterFillDown() {
    if (_isCakeCollected) return;
    // One row up, as y grows upwards. The cast gives null for an item of another kind, and the box
    // then stays open for a later fill-down.
    _cake = dynamic_cast<Cake*>(Grid().GetCell(_parentCell->Index() + GridIndex{0, 1}).LastItem());
    if (!_cake) return;
    _isCakeCollected = true;
    CountForGoal();
}

// The clip has a cake of its own, which takes the real one's place. Both cells stay taken until the box leaves.
void CakePocket::UpperCakeAnimation() {
    // Two events lead here. This drops the call when no cake is claimed or the packing already
    // runs.
    if (!_cake || _packingTask != kNoTask) return;
    _cake->GetNode().SetOpacity(0);
    _inputLock.Take();
    SetSortLayer(kPackingRow);
    _animation->Play(PACKING_ANIMATION_NAME);
    _packingTask = After(_animation->Length(PACKING_ANIMATION_NAME), [this] { OnPackingDone(); });
}

void CakePocket::OnPackingDone() {
    _packingTask = kNoTask;
    Cake& cake = *std::exchange(_cake, nullptr);
    cake.ParentCell()->ClearItem(&cake);
    cake.DisableSceneObject();
    Grid().ClearCellAndRefresh(*_parentCell, this);
    LeaveCell();
}

void CakePocket::OnTasksCancelled() {
    GoalMover::OnTasksCancelled();
    // If the tasks are cancelled during the clip, the packing ends at once, so that both cells are
    // still freed.
    if (_packingTask != kNoTask) OnPackingDone();
}

void CakePocket::OnDisable() {
    // Here the packing is dropped, not finished. The task holds `this` and must not fire on a
    // disabled box.
    if (_packingTask != kNoTask) Tasks().RemoveTask(std::exchange(_packingTask, kNoTask));
    _cake = nullptr;
    GoalMover::OnDisable();
}

}  // namespace yumbo
