/*
 * Gives all kinds of item their common drawing order, pose resets, effects and flight to the goal
 * panel. StartMoveToGoalAnimation sets up a GoalFlight, Update applies its pose to the root node
 * frame by frame, and on arrival the goal is told and the item destroys itself. Two resets prepare
 * a pooled item for reuse: ResetAnimationValue for the root, which the flight changes, and
 * ResetPose for the body, which clips change.
 */
#include "board/item/Item.h"

#include "board/api/EItemType.h"
#include "board/config/MoveItemsConfigurationData.h"
#include "board/config/SharedSettings.h"
#include "engine/anim/Animation.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/gfx/SortingGroup.h"
#include "engine/gfx/SpriteRenderer.h"
#include "framework/events/IEventManager.h"
#include "framework/pools/IObjectsPool.h"
#include "framework/tasks/ITaskManager.h"
#include "gameflow/api/IAudioManager.h"

namespace yumbo {
namespace {

constexpr int kRestingOrder = 2;
// This lies above the orders of the rows, since FrontSortingOrder gives at most 200 for rows from
// 0 up.
constexpr int kFlightOrder = 1000;

}  // namespace

void Item::SetStartData() {
    Events().ListenToEvent(ETypeEvent::OnRemoveAllTask, Bind(this, &Item::OnTasksCancelled));
    SetUpItem();
}

void Item::SetUpItem() {
    // Kinds without the flag get no curves here, and StartMoveToGoalAnimation throws if it finds
    // none.
    if (!_hasCustomMoveToGoal) return;
    _itemAnimationConfig = &SharedSettings<MoveItemsConfigurationData>().GetItemCurve(EItemType::None);
}

void Item::OnActive(ICellController& parentCell) { _parentCell = &parentCell; }

void Item::DisableSceneObject() {
    // A flight that is cut short leaves the root scaled and turned, and would carry on in the
    // item's next use if it were kept.
    if (IsMovingToGoal()) {
        _goalFlight.reset();
        ResetAnimationValue();
    }
    StopMovement();
    GetNode().SetActive(false);
}

void Item::OnDisable() {
    // The clip stops first, or it could move the body again after the reset.
    _animation->Stop();
    ResetPose();
    _sortingGroup->SetSortingLayer(SortingLayer::Default);
}

Vec2 Item::Position() const { return GetNode().Position(); }

void Item::SetPosition(Vec2 position) { GetNode().SetPosition(position); }

void Item::SetPositionInstantly(const ICellController& targetCell) { SetPosition(targetCell.Position()); }

Sprite Item::GetObjectiveSprite() const { return _spriteRenderer->GetSprite(); }

int Item::SortingOrder() const { return _sortingGroup->SortingOrder(); }

void Item::SetSortingOrder(int sortingOrder) { _sortingGroup->SetSortingOrder(sortingOrder); }

// Row 3 gets order 30, so AddLayerValue can add up to 9 before the item reaches the orders of row
// 4.
void Item::SetSortLayer(int yIndex) { SetSortingOrder(yIndex * ORDERS_PER_ROW); }

void Item::SetLowerSortLayer(int sortingOrder) { SetSortingOrder(sortingOrder); }

void Item::AddLayerValue(int value) { SetSortingOrder(SortingOrder() + value); }

void Item::ChangeLayer(SortingLayer layer) { _sortingGroup->SetSortingLayer(layer); }

void Item::ResetLayer() {
    SetSortingOrder(kRestingOrder);
    ChangeLayer(SortingLayer::Default);
}

void Item::ResetPose() {
    Node& body = _spriteRenderer->GetNode();
    body.SetOffset({0, 0});
    body.SetLocalRotation(0);
    body.SetLocalScale(1);
}

void Item::ShakeInvalid() {
    PlaySound(EClipName::InvalidMove);
    _animation->Play(INVALID_ANIMATION_NAME);
}

void Item::PlayElasticAnimation() {
    _animation->Play(ELASTIC_ANIMATION_NAMES[Random::Index(ELASTIC_ANIMATION_NAMES.size())]);
}

void Item::ReportCollected(bool isEmit, bool isCountAsObjective) {
    if (!isCountAsObjective) return;
    Events().BroadcastEvent<Item*, Vec2>(ETypeEvent::OnItemCollect, this, isEmit ? Position() : NO_FLIGHT);
}

Node& Item::SpawnEffect(std::string_view pool) const { return SpawnEffect(pool, Position()); }

Node& Item::SpawnEffect(std::string_view pool, Vec2 position) {
    Node& effect = *Ref(Pools().GetObject(pool));
    effect.SetPosition(position);
    return effect;
}

uint32_t Item::After(float seconds, std::function<void()> action) {
    return Tasks().StartDelayTask(Bind(this, std::move(action)), seconds);
}

void Item::StartMoveToGoalAnimation() {
    SetSortingOrder(kFlightOrder);
    _spriteRenderer->SetColor(Color::White());
    // This check guards the dereference below, as the pointer stays null unless SetUpItem has
    // found the curves.
    if (!_itemAnimationConfig) throw std::logic_error("An item that flies to its goal needs _hasCustomMoveToGoal");
    _goalFlight.emplace(*_itemAnimationConfig, Position(), _objectivePosition);
}

void Item::Update() { MoveToGoalAnimationUpdate(); }

void Item::MoveToGoalAnimationUpdate() {
    if (!_goalFlight) return;
    const GoalFlight::Pose pose = _goalFlight->Advance(Time::Delta());
    SetPosition(pose.position);
    GetNode().SetLocalScale(pose.scale);
    GetNode().SetLocalRotation(pose.rotation);
    if (!pose.hasArrived) return;

    // The flight is cleared before DestroyItem, so that DisableSceneObject has nothing to break
    // off if the kind calls it. The goal is told first, while the item still holds the index of
    // this use.
    _goalFlight.reset();
    UpdateDecreasingObjectiveHud();
    ResetAnimationValue();
    DestroyItem(true, true);
}

void Item::ResetAnimationValue() {
    GetNode().SetLocalPosition({0, 0});
    GetNode().SetLocalRotation(0);
    GetNode().SetLocalScale(1);
}

void Item::UpdateDecreasingObjectiveHud() {
    // Each arrival takes one off the goal, so this must run once per flight.
    Events().BroadcastEvent(ETypeEvent::OnObjectiveUpdate, _objectiveIndex, -1);
}

}  // namespace yumbo
