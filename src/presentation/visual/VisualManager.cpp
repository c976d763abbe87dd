/*
 * Animates merges and bubble flights with pooled copies of sprites, while the real items on the
 * grid are cleared or added around them. A merge records one target cell, a list of copies and a
 * callback, then repeats a step task until each copy has reached the cell. Bubbles need two calls:
 * CreateBubbles puts them at their start, and StartMoveBubbleItems sends them off later. When a
 * list has run out, its callback is taken out of the member and then run, so that it may start the
 * next animation. ResetVisuals drops all of this state.
 */
#include "presentation/visual/VisualManager.h"

#include <algorithm>
#include <ranges>
#include <utility>

#include "board/api/EItemType.h"
#include "board/api/IGridManager.h"
#include "board/api/ILevelManager.h"
#include "board/boosts/Boost.h"
#include "board/config/SharedSettings.h"
#include "engine/anim/Animation.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/gfx/SpriteRenderer.h"
#include "framework/events/IEventManager.h"
#include "framework/locator/CServiceLocator.h"
#include "framework/pools/IObjectsPool.h"
#include "framework/tasks/ITaskManager.h"
#include "presentation/api/ISpriteDataBase.h"
#include "presentation/api/VectorExtentions.h"
#include "presentation/flyers/CubicBezierItem.h"
#include "presentation/flyers/ObjectiveCopy.h"
#include "presentation/flyers/QuadraticBezierItem.h"

namespace yumbo {
namespace {

constexpr float kMergeClockRate = 3;
// Squared, so a copy counts as landed within 0.01 of the spot.
constexpr float kMergedSqrDistance = 0.0001f;

// The largest offset to either side on each axis, so that bubbles made at one point spread out a
// little.
constexpr Vec2 kBubbleScatter{0.3f, 0.35f};
constexpr float kBubbleSpeed = 5;
// Squared as well: about 0.032 from the cell's position.
constexpr float kBubbleLandingSqrDistance = 0.001f;
constexpr int kFlyingBubbleSubType = 1;

}  // namespace

VisualManager::VisualManager() { CServiceLocator::Register<IVisualManager>(this); }

void VisualManager::Initialization() {
    _configData = SharedSettings<VisualManagerConfigurationData>(VisualManagerConfigurationData::kAssetName);
    // Each clearing starts the cycle of goal flight speeds again from its first and slowest entry.
    Events().ListenToEvent(ETypeEvent::StartCollectItems, Bind(this, [this] { _quadraticItemCounter = 0; }));
    Events().ListenToEvent(ETypeEvent::OnRefreshProgress, Bind(this, &VisualManager::ResetVisuals));
    Events().ListenToEvent(ETypeEvent::OnRemoveAllTask, Bind(this, &VisualManager::ResetVisuals));
}

void VisualManager::ResetVisuals() {
    for (const char* pool : {ObjectiveCopy::kPoolName, QuadraticBezierItem::kPoolName, CubicBezierItem::kPoolName})
        Pools().DeactivatePool(pool);
    // These lists refer to copies whose pools have just been deactivated, so they must go too, or
    // a later step would keep moving those copies.
    _mergeItems.clear();
    _movableItemsToCells.clear();
    _mergeSpotCell = nullptr;
    _onMergeDone = {};
    _onFinishMoveBubble = _onAllItemMixed = {};
    _quadraticItemCounter = 0;
}

float VisualManager::GetItemShuffleCurveValue(float time) const {
    return _configData._shuffleAnimationCurve.Evaluate(time);
}

void VisualManager::MergeBeadTogether(std::span<ICellController* const> aroundCell, ICellController& cell,
                                      Sprite sprite, Callback<ICellController*> onMergeDone) {
    // Set before the loop, because AddMergeCopy measures each distance to this cell.
    _mergeSpotCell = &cell;
    for (ICellController* member : aroundCell | std::views::reverse) {
        AddMergeCopy(sprite, *member).Show(ObjectiveCopy::Glow::Cube);
        member->CollectInsideItem(false, nullptr);
    }
    StartMerge(std::move(onMergeDone));
}

// Every cell in aroundCell must hold a boost. The sprite is read before the boost is hidden or
// disabled, and the copy stands in for it during the flight. firstBoost is only hidden and is not
// cleared from its cell here, while the others are cleared and disabled.
void VisualManager::MergeBoostTogether(std::span<ICellController* const> aroundCell, ICellController& cell,
                                       Boost& firstBoost, Callback<ICellController*> onMergeDone) {
    _mergeSpotCell = &cell;
    for (ICellController* member : aroundCell | std::views::reverse) {
        Boost* boost = member->BoostInside();
        cell.CollectTransparentItem(true, boost);
        AddMergeCopy(boost->GetSpriteRenderer().GetSprite(), *member).Show(ObjectiveCopy::Glow::Boost);
        if (boost == &firstBoost) {
            boost->GetSpriteRenderer().GetNode().SetActive(false);
        } else {
            member->ClearInsideItem(false, true);
            boost->DisableSceneObject();
        }
    }
    StartMerge(std::move(onMergeDone));
}

// The distance is measured once, at the start. MergeStep scales its steps by it, so a value that
// shrank along the way would make the copy ever slower as it came near.
ObjectiveCopy& VisualManager::AddMergeCopy(Sprite sprite, const ICellController& from) {
    ObjectiveCopy& copy = ObjectiveCopy::Take(sprite, from.Position());
    _mergeItems.push_back({copy, Distance(from.Position(), _mergeSpotCell->Position())});
    return copy;
}

// There is room for one merge only: a second start before the landing would replace the cell and
// callback of the first. With no copies at all, the first MergeStep reports the landing.
void VisualManager::StartMerge(Callback<ICellController*> onMergeDone) {
    _onMergeDone = std::move(onMergeDone);
    Tasks().RepeadTaskUntil(this, [this] { return MergeStep(); });
}

// Each copy's step is in proportion to its own distance, so they all land together.
bool VisualManager::MergeStep() {
    bool hasAllArrived = true;
    for (MergeStruct& merge : _mergeItems) {
        Node& node = merge.item->GetNode();
        const Vec2 spot = _mergeSpotCell->Position();
        // A copy that starts on the spot has a distance of 0 and so would never get a step, but it
        // counts as landed here.
        if (SqrDistanceFrom(node.Position(), spot) <= kMergedSqrDistance) continue;

        hasAllArrived = false;
        merge.mergeTime += kMergeClockRate * Time::Delta();
        // With a speed of 10, a curve value of 1 and a frame of 0.02 s, a step is 0.2 of the
        // starting distance: 0.6 for a copy 3 away, 0.2 for one 1 away. Both need five steps.
        const float pace = _configData._itemMergeMoveSpeed * _configData._beadAnimationCurve.Evaluate(merge.mergeTime);
        node.SetPosition(MoveTowards(node.Position(), spot, pace * Time::Delta() * merge.moveDistance));
    }
    if (!hasAllArrived) return false;

    // List, callback and cell are emptied before the callback runs. It can start another merge
    // without losing the new state, and IsBoostInMergin is already false inside it.
    for (const MergeStruct& merge : std::exchange(_mergeItems, {})) merge.item->Disable();
    std::exchange(_onMergeDone, {})(std::exchange(_mergeSpotCell, nullptr));
    return true;
}

void VisualManager::CreateBubbles(std::span<const GridIndex> cells, Vec2 startPosition, Callback<> onFinishMoveBubbles,
                                  bool increaseObjective) {
    for (GridIndex index : cells) {
        ICellController* cell = &Service<IGridManager>().GetCell(index);
        // One bubble per cell: an index that is repeated, or whose bubble is still waiting or
        // flying, is skipped and does not raise the objective either.
        if (std::ranges::count(_movableItemsToCells, cell, &LerpToCellStruct::cellTarget) > 0) continue;

        const Vec2 scatter{Random::Range(-kBubbleScatter.x, kBubbleScatter.x),
                           Random::Range(-kBubbleScatter.y, kBubbleScatter.y)};
        const Sprite sprite = Service<ISpriteDataBase>().GetItemSprite(EItemType::Bubble, kFlyingBubbleSubType);
        ObjectiveCopy& copy = ObjectiveCopy::Take(sprite, startPosition + scatter);
        copy.Play(ObjectiveCopy::kBubbleCreatedAnimation);
        _movableItemsToCells.push_back({copy, cell});
        if (increaseObjective) Service<ILevelManager>().IncreaseObjectiveCount(EItemType::Bubble, 0, 1);
    }
    // An empty callback leaves the one from an earlier batch in place, which then runs when all
    // the bubbles of both batches have landed.
    if (onFinishMoveBubbles) _onFinishMoveBubble = std::move(onFinishMoveBubbles);
}

// The list is read only when the delay is over, so bubbles created in the meantime fly along.
void VisualManager::StartMoveBubbleItems(float delay) {
    Tasks().StartDelayTask(Bind(this, &VisualManager::StartBubbles), delay);
}

void VisualManager::StartBubbles() {
    Tasks().RepeadTaskUntil(this, [this] { return BubbleStep(); });
    for (const LerpToCellStruct& bubble : _movableItemsToCells) bubble.item->Play(ObjectiveCopy::kBubbleMoveAnimation);
}

bool VisualManager::BubbleStep() {
    for (size_t i = 0; i < _movableItemsToCells.size(); ++i) {
        // A copy, not a reference: the erase below moves the later entries down, and a reference
        // would then name the next bubble, which would be disabled in place of this one.
        const LerpToCellStruct bubble = _movableItemsToCells[i];
        Node& node = bubble.item->GetNode();
        const Vec2 target = bubble.cellTarget->Position();
        if (SqrDistanceFrom(node.Position(), target) > kBubbleLandingSqrDistance) {
            node.SetPosition(MoveTowards(node.Position(), target, kBubbleSpeed * Time::Delta()));
            continue;
        }

        // The bubble behind this one takes its place, and so waits a frame.
        _movableItemsToCells.erase(_movableItemsToCells.begin() + static_cast<ptrdiff_t>(i));
        bubble.item->Disable();
        Item& landed = Service<IGridManager>().AddBubbleInGrid(bubble.cellTarget->Index());
        if (auto* planted = dynamic_cast<IPlantedBubble*>(&landed)) planted->PlayChangeToNormalBubbleAnimation();
    }
    if (!_movableItemsToCells.empty()) return false;

    // Taken out before it runs, so that a CreateBubbles call inside it can set a new callback.
    std::exchange(_onFinishMoveBubble, {})();
    return true;
}

void VisualManager::CreateEgg(GridIndex index) {
    IGridManager& grid = Service<IGridManager>();
    ICellController& cell = grid.GetCell(index);
    // The cell is emptied first to make room for the rabbit that the grid adds next.
    cell.ClearInsideItem(false, false);
    Item& rabbit = grid.AddRabbitInGrid(index);
    rabbit.GetAnimation().Play("RabbitGeneratedByGenerator");
    rabbit.SetPositionInstantly(cell);
}

}  // namespace yumbo
