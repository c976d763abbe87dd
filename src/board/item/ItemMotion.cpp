// An item's moves between cells. One task drives whichever move is current, and is counted as one moving item.
#include "board/api/IExecutionOrderManager.h"
#include "board/item/BoardMasks.h"
#include "board/item/Item.h"
#include "engine/anim/Animation.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/gfx/SpriteRenderer.h"
#include "engine/scene/Node.h"
#include "framework/tasks/ITaskManager.h"
#include "presentation/api/IVisualManager.h"

namespace yumbo {
namespace {

constexpr float SHUFFLE_SPEED = 8;
// Curve time advances by 4 a second, so a shuffle runs from 0 to 1 in 0.25 seconds.
constexpr float INVERSE_DURATION_SHUFFLE = 4;

// Squared distances to the target cell.
constexpr float kLanded = 0.0003f;
// Being squared, this means about 1.41 units from the cell; the limit below it means 0.1.
constexpr float kNearPortal = 2;
constexpr float kInsidePortal = 0.01f;

}  // namespace

void Item::StartMoveing(ICellController& targetCell, Callback<Item*> onDone) {
    _onJumpDone = std::move(onDone);
    StartMotion(EMotion::Fall, targetCell);
}

void Item::StartMoveing(ICellController& targetCell, Vec2 position, Callback<Item*> onDone) {
    SetPosition(position);
    StartMoveing(targetCell, std::move(onDone));
}

// The distance is measured once, because ShuffelMove scales its speed by it for the whole flight.
// A shuffle calls nobody back, so an earlier move's callback is dropped.
void Item::StartShuffelMove(ICellController& targetCell) {
    _shuffelDistance = Distance(Position(), targetCell.Position());
    _currentTime = 0;
    _onJumpDone = nullptr;
    StartMotion(EMotion::Shuffle, targetCell);
}

void Item::StartJumpToPortal(ICellController& targetCell, std::optional<Vec2> startPosition,
                             Callback<Item*> onJumpDone) {
    if (startPosition) SetPosition(*startPosition);
    _onJumpDone = std::move(onJumpDone);
    StartMotion(EMotion::PortalJump, targetCell);
}

// An item already on its way keeps its task and its one place in the mover count; the motion and
// target change, and the next step follows them. Counting it again would leave the count one too
// high, since a finished move removes itself once.
void Item::StartMotion(EMotion motion, ICellController& targetCell) {
    _motion = motion;
    _parentCell = &targetCell;
    if (!IsMoving()) {
        _taskId = Tasks().RepeadTaskUntil(this, [this] { return MotionStep(); });
        Order().AddItemMoveOrder();
    }
    HeedMasks();
}

// Leaves the item where it is and drops its callback unheard. The motion ends before the count
// falls, since that fall can set the grid to work.
void Item::StopMovement() {
    if (!IsMoving()) return;
    Tasks().RemoveTask(_taskId);
    EndMotion();
    Order().RemoveItemMoveOrderForRefresh();
}

void Item::RemoveFromOrder(bool isRefresh) {
    isRefresh ? Order().RemoveItemMoveOrderForRefresh() : Order().RemoveItemFromOrder();
}

// The task is already gone, so the item is put straight on its cell. The mover count is not
// touched here.
void Item::OnTasksCancelled() {
    if (!IsMoving()) return;
    EndMotion();
    SetPositionInstantly(*_parentCell);
}

void Item::EndMotion() {
    _taskId = kNoTask;
    _isPassedInPortal = false;
    HeedMasks();
}

// True ends the task. An inactive item gives up its place in the count without calling back, so
// the board does not wait for it.
bool Item::MotionStep() {
    if (!GetNode().ActiveSelf()) {
        Log::Warning("Task {} moves an inactive {} to {}", _taskId, ItemTypeName(Type()),
                     _parentCell->Index().ToString());
        EndMotion();
        Order().RemoveItemMoveOrderForRefresh();
        return true;
    }
    switch (_motion) {
        case EMotion::Fall: return MoveTo();
        case EMotion::Shuffle: return ShuffelMove();
        case EMotion::PortalJump: return JumpToPortal();
    }
    return true;
}

// Returns the squared distance that is left.
float Item::StepTowardsCell(float distance) {
    const Vec2 target = _parentCell->Position();
    const Vec2 position = MoveTowards(Position(), target, distance);
    SetPosition(position);
    const Vec2 left = target - position;
    return left.x * left.x + left.y * left.y;
}

bool Item::MoveTo() {
    if (StepTowardsCell(_moveBetweenCellSpeed * Time::Delta()) >= kLanded) return false;
    SetPositionInstantly(*_parentCell);
    if (!_isPassedInPortal) PlayElasticAnimation();
    // The task id is cleared before the callback, so a callback that starts another fall gets a
    // new task and a new count. The old count goes last: 1, 2, 1, with no 0 in between that would
    // tell the grid too early.
    EndMotion();
    _onJumpDone(this);
    Order().RemoveItemMoveOrderForRefresh();
    return true;
}

bool Item::ShuffelMove() {
    _currentTime += Time::Delta() * INVERSE_DURATION_SHUFFLE;
    // A trip of 3 units at a curve value of 0.5 goes at 8 * 0.5 * 3 = 12 units a second. Longer
    // trips are faster in proportion, so shuffled items land at about the same time.
    const float speed = SHUFFLE_SPEED * Visuals().GetItemShuffleCurveValue(_currentTime) * _shuffelDistance;
    if (StepTowardsCell(speed * Time::Delta()) >= kLanded) return false;
    SetPositionInstantly(*_parentCell);
    PlayElasticAnimation();
    EndMotion();
    Order().RemoveItemMoveOrderForRefresh();
    return true;
}

bool Item::JumpToPortal() {
    const float left = StepTowardsCell(kMoveBetweenCellSpeed * Time::Delta());
    if (left < kNearPortal && !std::exchange(_isPassedInPortal, true)) {
        _animation->Play(PORTAL_IN_ANIMATION);
        HeedMasks();
    }
    if (left >= kInsidePortal) return false;

    _animation->Play(PORTAL_OUT_ANIMATION);
    _animation->PlayQueued(ELASTIC_ANIMATION_NAMES[Random::Index(ELASTIC_ANIMATION_NAMES.size())]);
    // The journey goes on at the far end, so the board must not settle in between.
    _taskId = kNoTask;
    Order().RemoveItemFromOrder();
    _onJumpDone(this);
    // When the callback has started the fall from the far end, the portal mark stays set until
    // that fall lands. This keeps the portal mask in force and makes MoveTo skip its landing clip,
    // as one is already queued above.
    if (!IsMoving()) EndMotion();
    return true;
}

void Item::HeedMasks() {
    MaskChannels heeded = 0;
    // A shuffle is a flight over the board, in plain view.
    if (IsMoving() && _motion != EMotion::Shuffle) heeded |= kSurroundingsMask;
    if (_isPassedInPortal) heeded |= kPortalMouthMask;
    if (std::exchange(_heededMasks, heeded) == heeded) return;
    for (Renderer* renderer : GetNode().GetAllInChildren<Renderer>()) {
        // A sprite that the item clips with a mask of its own is left alone.
        if (renderer->GetMaskInteraction() == MaskInteraction::VisibleInsideMask) continue;
        renderer->SetMaskInteraction(heeded ? MaskInteraction::VisibleOutsideMask : MaskInteraction::None, heeded);
    }
}

}  // namespace yumbo
