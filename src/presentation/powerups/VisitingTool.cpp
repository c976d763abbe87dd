/*
 * Eases a tool towards a target each frame and runs a callback on arrival; MoveOut reuses the same
 * path back to the start and then returns the tool to its pool.
 */
#include "presentation/powerups/VisitingTool.h"

#include <utility>

#include "engine/core/Time.h"
#include "gameflow/api/IAudioManager.h"
#include "presentation/api/VectorExtentions.h"

namespace yumbo {
namespace {

// The share of the remaining way that is covered in a second.
constexpr float kApproachRate = 5;
// Squared, so the tool counts as arrived within about 0.32 units. Easing alone would never quite
// reach the target.
constexpr float kArrivalSqrDistance = 0.1f;

}  // namespace

void VisitingTool::MoveIn(Vec2 start, Vec2 end, Callback<> onArrival) {
    PlaySound(EClipName::HammerIn);
    GetNode().SetPosition(start);
    _startPosition = start;
    _target = end;
    _onArrival = std::move(onArrival);
}

void VisitingTool::MoveOut(Callback<> onGone) {
    PlaySound(EClipName::HammerOut);
    _target = _startPosition;
    _onArrival = Bind(this, [this, onGone] {
        onGone();
        ReturnToPool();
    });
}

void VisitingTool::Update() {
    if (!_target) return;
    // A frame of 0.02 seconds covers a tenth of the remaining way.
    const Vec2 position = Lerp(GetNode().Position(), *_target, Time::Delta() * kApproachRate);
    GetNode().SetPosition(position);
    if (SqrDistanceFrom(position, *_target) >= kArrivalSqrDistance) return;
    // Target and callback are both cleared before the call, so the callback can start a new move.
    _target.reset();
    std::exchange(_onArrival, {})();
}

}  // namespace yumbo
