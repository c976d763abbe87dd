/*
 * Moves a picture along a cubic curve by a time that runs from 0 to 1. The path doubles as the
 * mark of a flight under way: StartMoveBall fills it, Update does nothing without it, and
 * OnDisable empties it.
 */
#include "presentation/flyers/CubicBezierItem.h"

#include <utility>

#include "engine/anim/Animation.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/gfx/SpriteRenderer.h"
#include "presentation/api/VectorExtentions.h"

namespace yumbo {
namespace {

constexpr int kMaxTurn = 45;
constexpr float kTurnRate = 5;

}  // namespace

void CubicBezierItem::StartMoveCubicItem(Sprite itemSprite, const CubicPath& path, Callback<> onDone) {
    StartMoveBall(itemSprite, path, std::move(onDone), SPEED);
    // Set after StartMoveBall, which puts the angle back to 0; the other way round, the item would
    // not turn.
    _randomRotation = static_cast<float>(Random::Range(-kMaxTurn, kMaxTurn));
}

void CubicBezierItem::StartMoveBall(Sprite itemSprite, const CubicPath& path, Callback<> onDone, float customSpeed) {
    GetNode().Require<SpriteRenderer>().SetSprite(itemSprite);
    GetNode().SetPosition(path.startPoint);
    GetNode().SetLocalRotation(0);
    GetNode().SetLocalScale(1);
    _path = path;
    _onDone = std::move(onDone);
    // At SPEED a flight takes 1 / 0.7, about 1.4 seconds, however long the path.
    _speed = customSpeed == 0 ? SPEED : customSpeed;
    _normalTime = _randomRotation = 0;
}

void CubicBezierItem::PlaySizeUpAnimation() { GetNode().Require<Animation>().Play(kGrowUpAnimation); }

void CubicBezierItem::Update() {
    if (!_path) return;
    _normalTime += Time::Delta() * _speed;
    GetNode().SetPosition(BezierCurve::GetCubicPoint(_path->startPoint, _path->afterStartPoint,
                                                     _path->beforeTargetPoint, _path->targetPoint, _normalTime));
    GetNode().SetLocalRotation(Lerp(GetNode().LocalRotation(), _randomRotation, kTurnRate * Time::Delta()));
    if (_normalTime <= 1) return;

    // Copied first, since OnDisable clears the member. The callback runs last, so a flight that it
    // starts on this same flyer is not switched off again.
    const Callback<> onDone = _onDone;
    ReturnToPool();
    onDone();
}

void CubicBezierItem::OnDisable() {
    _path.reset();
    _onDone = {};
}

}  // namespace yumbo
