/*
 * Shows the rings and sends them off one at a time. RemovePiece starts the lift and announces the
 * ring, SetObjective may then give it a goal, and SendOff flies it there or lets it vanish. A
 * count of rings under way and a flag set by the item together decide when the tower may return to
 * its pool.
 */
#include "items/large/HanoiTower.h"

#include "engine/anim/Animation.h"
#include "engine/core/Time.h"
#include "engine/core/Wait.h"
#include "framework/events/IEventManager.h"
#include "items/large/BezierDataHolder.h"
#include "items/large/Hanoi.h"

namespace yumbo {
namespace {

constexpr float kLiftSeconds = 0.333f;
constexpr int kFlightOrder = 3005;
constexpr float kMaxSwing = 0.7f;
constexpr float kDip = 2.5f;

// Lower rings are wider and shrink more, so that all arrive at about one size. By rings, from four.
constexpr float kScaleSize[] = {0.6f, 0.67f, 0.77f};
constexpr float kScaleFactor[] = {0.05f, 0.04f, 0.07f};

}  // namespace

void HanoiTower::SetStartData() {
    PooledEffect::SetStartData();
    // Without its item no cell leads to the tower, so emptying the board would miss it.
    Events().ListenToEvent(ETypeEvent::OnQuitGamePlay, Bind(this, [this] {
                               if (_destroyMySelf) ReturnToPool();
                           }));
}

void HanoiTower::ResetPicese(Vec2 position) {
    _destroyMySelf = false;
    _ringsUnderWay = 0;
    GetNode().SetPosition(position);
    _hanoiRodRenderer->GetNode().SetActive(true);
    ChangeLayer(SortingLayer::Default);

    // Puts the rod between the two halves of each ring. With four rings the top one gets 305 in
    // front and 295 behind, the bottom one 302 and 298, around the rod's 300.
    int height = static_cast<int>(_picese.size());
    for (Ring& ring : _picese) {
        Node& node = ring.front->GetNode();
        node.SetActive(true);
        node.SetLocalPosition(ring.BasePosition);
        node.SetOffset({});
        node.SetLocalRotation(0);
        node.SetLocalScale(1);
        ring.front->SetSortingOrder(kRodOrder + 1 + height);
        ring.back->SetSortingOrder(kRodOrder - 1 - height);
        // A goal left from the last use would make a reused ring fly when it should vanish.
        ring.objective.reset();
        --height;
    }
}

void HanoiTower::RemovePiece(int index, Item& item) {
    Node& ring = _picese.at(index).front->GetNode();
    ring.Require<Animation>().Play(kLiftAnimation);
    Events().BroadcastEvent<Item*, Vec2>(ETypeEvent::OnItemCollect, &item, ring.Position());
    StartRoutine(SendOff(index));
}

void HanoiTower::SetObjective(int index, Vec2 position, int objectiveIndex) {
    _picese.at(index).objective = {position, objectiveIndex};
}

Task<> HanoiTower::SendOff(int index) {
    // This count has to rise before the item calls DestroyAfterDoneJobs for the last ring, or the
    // tower would go back to its pool with that ring still lifting.
    ++_ringsUnderWay;
    co_await Seconds(kLiftSeconds);

    Ring& ring = _picese[index];
    Node& node = ring.front->GetNode();
    Animation& animation = node.Require<Animation>();
    // Ends the lift clip before the flight or the vanish clip takes over the node.
    animation.Stop();
    // Read only after the lift, so the goal may arrive at any time until then.
    if (ring.objective) {
        BezierDataHolder flight = StartMovement(index);
        while (!flight.UpdateItem(Time::Delta())) co_await NextFrame();
        // The goal's number drops when the ring lands, not when it is removed.
        Events().BroadcastEvent(ETypeEvent::OnObjectiveUpdate, ring.objective->index, -1);
    } else {
        animation.Play(kVanishAnimation);
        co_await Seconds(animation.Length(kVanishAnimation));
    }
    node.SetActive(false);
    --_ringsUnderWay;
    ReturnIfDone();
}

BezierDataHolder HanoiTower::StartMovement(int index) {
    const Ring& ring = _picese[index];
    ring.front->SetSortingOrder(kFlightOrder);
    ring.back->SetSortingOrder(kFlightOrder - 1);

    Node& node = ring.front->GetNode();
    // Read before the offset is cleared, so the flight starts from the position the ring had after
    // its lift.
    const Vec2 start = node.Position();
    const Vec2 goal = ring.objective->position;
    node.SetOffset({});
    // Four rings use entry 0 of the scale tables. There the top ring ends at 0.6 and the fourth at
    // 0.6 - 0.05 * 3 = 0.45. The curve's middle point lies 2.5 below the start and at most 0.7 to
    // either side.
    const size_t size = _picese.size() - Hanoi::kMinPieces;
    return {node, start, start + Vec2{std::clamp(goal.x - start.x, -kMaxSwing, kMaxSwing), -kDip}, goal,
            kScaleSize[size] - kScaleFactor[size] * static_cast<float>(index)};
}

void HanoiTower::DestroyAfterDoneJobs() {
    _destroyMySelf = true;
    // The rod disappears at once, while rings under way finish first.
    _hanoiRodRenderer->GetNode().SetActive(false);
    ReturnIfDone();
}

void HanoiTower::ReturnIfDone() {
    // Asked both when a ring ends and when the item goes, as either can come last.
    if (_destroyMySelf && _ringsUnderWay == 0) ReturnToPool();
}

void HanoiTower::ChangeLayer(SortingLayer layer) {
    for (Renderer* renderer : GetNode().GetAllInChildren<Renderer>()) renderer->SetSortingLayer(layer);
}

}  // namespace yumbo
