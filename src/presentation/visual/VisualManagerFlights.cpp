// Flights along curves. A flight that gets no flyer lands at once, because input locks and goal counts wait for it.
#include <algorithm>
#include <utility>

#include "board/api/IGridManager.h"
#include "board/item/Item.h"
#include "engine/core/Random.h"
#include "engine/gfx/SpriteRenderer.h"
#include "framework/events/IEventManager.h"
#include "framework/locator/CServiceLocator.h"
#include "framework/pools/IObjectsPool.h"
#include "framework/tasks/ITaskManager.h"
#include "presentation/flyers/BoardFloor.h"
#include "presentation/flyers/CubicBezierItem.h"
#include "presentation/flyers/QuadraticBezierItem.h"
#include "presentation/visual/VisualManager.h"

namespace yumbo {
namespace {

// The items of one clearing take turns at these speeds, so that they reach the goal panel one by one.
constexpr float kGoalFlightSpeeds[] = {0.7f, 0.825f, 0.95f, 1.075f};
// How far below its start a goal flight's middle point lies, before the board floor is taken into
// account.
constexpr float kGoalFlightDip = 5;
// The most that the middle point may shift sideways towards the goal.
constexpr float kGoalFlightLean = 0.7f;

constexpr Vec2 kAboveMixer{0, 5};
// How far the second point of a mixer flight lies behind the start.
constexpr float kMixerRunUp = 2.5f;

// A null result means that onDone has already run, so the caller must not report the landing
// again.
QuadraticBezierItem* TakeFlyerOrLand(const QuadraticFlight& flight) {
    auto* flyer = Pools().GetObject<QuadraticBezierItem>(QuadraticBezierItem::kPoolName);
    if (!flyer) flight.onDone(flight.data);
    return flyer;
}

void Fly(Sprite sprite, const QuadraticFlight& flight) {
    if (QuadraticBezierItem* flyer = TakeFlyerOrLand(flight)) flyer->StartMovement(sprite, flight);
}

}  // namespace

// The fifth flight of a clearing gets 0.7 again, like the first. The place in the cycle is used up
// even if no flyer is found afterwards.
QuadraticFlight VisualManager::NextGoalFlight(Vec2 start, Vec2 goal, int index, Callback<int> onDone) {
    const float speed = kGoalFlightSpeeds[_quadraticItemCounter];
    _quadraticItemCounter = (_quadraticItemCounter + 1) % static_cast<int>(std::size(kGoalFlightSpeeds));
    // A goal 3 to the right gives a lean of 0.7, and one 0.2 to the left gives -0.2. The middle
    // point thus never passes the goal sideways.
    const float lean = std::clamp(goal.x - start.x, -kGoalFlightLean, kGoalFlightLean);
    return {.start = start,
            .middlePoint = KeepAboveTheBoardFloor(start, start + Vec2(lean, -kGoalFlightDip), goal),
            .goal = goal,
            .speedMulti = speed,
            .onDone = std::move(onDone),
            .data = index};
}

void VisualManager::MoveItemToGoal(Vec2 startPosition, Item& item, int index, Vec2 goalPosition) {
    // Runs on landing and not at the start, so the shown count drops when the item arrives.
    const auto countDown = Bind(this, [this](int slot) { UpdateDecreasingObjectiveHUD(slot, -1); });
    Fly(item.GetObjectiveSprite(), NextGoalFlight(startPosition, goalPosition, index, countDown));
}

// Shares the speed cycle with MoveItemToGoal, so the two kinds of flight take turns in one
// sequence. Here the flyer is given the object itself instead of a sprite, and the caller decides
// what the landing does.
void VisualManager::MoveObjectToGoal(Vec2 startPosition, Node& object, int index, Vec2 goalPosition,
                                     Callback<int> onDone) {
    const QuadraticFlight flight = NextGoalFlight(startPosition, goalPosition, index, std::move(onDone));
    if (QuadraticBezierItem* flyer = TakeFlyerOrLand(flight)) flyer->StartMovementByObject(object, flight);
}

// The middle point lies 3 above the halfway point: from (0, 0) to (4, 2) it is (2, 4). The random
// speed keeps flights that start together from landing together.
void VisualManager::MoveItemCurve(Vec2 startPosition, Sprite sprite, int index, GridIndex gridIndex,
                                  Callback<int> action) {
    const Vec2 target = Service<IGridManager>().GetCell(gridIndex).Position();
    Fly(sprite, {.start = startPosition,
                 .middlePoint = Mix(startPosition, target, 0.5f) + Vec2(0, 3),
                 .goal = target,
                 .speedMulti = Random::Range(1.5f, 2.f),
                 .scaleSize = 1.65f,
                 .curveNumber = 1,
                 .onDone = std::move(action),
                 .data = index});
}

// The middle point lies 30% of the way across, and its height counts from the start, not from the
// end. From (0, 1) to (10, 0) with a targetHeight of 4 it is (3, 5). No index is set, so onDone
// receives the flight's default data.
void VisualManager::ThrowUpItem(Vec2 startPosition, Vec2 endPosition, float speed, float targetHeight, Sprite sprite,
                                Callback<int> onDone) {
    Fly(sprite, {.start = startPosition,
                 .middlePoint = {Mix(startPosition.x, endPosition.x, 0.3f), startPosition.y + targetHeight},
                 .goal = endPosition,
                 .speedMulti = speed,
                 .scaleSize = 1.2f,
                 .onDone = std::move(onDone)});
}

// Called once for each item of a batch. Each call replaces the shared callback, so the items of
// one batch should all bring the same one.
void VisualManager::MoveItemInMixer(Item& item, Vec2 mixerPosition, Callback<> onDone) {
    _onAllItemMixed = std::move(onDone);
    const Callback<> landing = Bind(this, &VisualManager::OnMixerLanding);
    auto* flyer = Pools().GetObject<CubicBezierItem>(CubicBezierItem::kPoolName);
    if (!flyer) {
        // Not within this call: the rest of the batch is still to be sent.
        Tasks().StartDelayTask(landing, 0);
        return;
    }

    const Vec2 start = item.Position();
    const Vec2 above = mixerPosition + kAboveMixer;
    // The second point lies behind the start, straight away from the point above the mixer, so the
    // item backs off before it swings over and drops in. From (3, 1) to a mixer at (0, 0), the
    // point above is (0, 5), the direction away from it is (0.6, -0.8), and the second point is
    // (4.5, -1).
    flyer->StartMoveCubicItem(item.GetSpriteRenderer().GetSprite(),
                              {start, start + Normalized(start - above) * kMixerRunUp, above, mixerPosition}, landing);
}

// A batch lands in one frame, so its first item speaks for all.
void VisualManager::OnMixerLanding() { std::exchange(_onAllItemMixed, {})(); }

void VisualManager::UpdateDecreasingObjectiveHUD(int index, int count) {
    Events().BroadcastEvent(ETypeEvent::OnObjectiveUpdate, index, count);
}

// The sign of the count alone tells a rise from a fall, so both directions send the same event.
void VisualManager::UpdateIncreaseingObjectiveHUD(int index, int count) { UpdateDecreasingObjectiveHUD(index, count); }

}  // namespace yumbo
