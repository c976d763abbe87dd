/*
 * Flies a picture along a quadratic curve, holds it at the goal for a moment and then calls back.
 * All three ways to start pass through StartMovementByStaticSpeed, which fills _flight and resets
 * the clocks. Update works only while _flight is set, and OnDisable clears it.
 */
#include "presentation/flyers/QuadraticBezierItem.h"

#include <utility>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/gfx/SpriteRenderer.h"
#include "presentation/api/VectorExtentions.h"

namespace yumbo {
namespace {

constexpr float kPauseAtGoal = 0.04f;

}  // namespace

void QuadraticBezierItem::StartMovement(Sprite sprite, QuadraticFlight flight) {
    // The upper end is left out: with four curves this picks 1, 2 or 3.
    const int curve = flight.curveNumber == 0 ? 0 : Random::Range(1, static_cast<int>(_speedCurve.size()));
    StartMovementByStaticSpeed(sprite, std::move(flight));
    // Set last, because StartMovementByStaticSpeed clears the curve, and without one the time runs
    // at an even rate.
    _currntCurve = &_speedCurve.at(curve);
}

// The object is moved along rather than adopted, so that it never leaves its own place in the scene.
void QuadraticBezierItem::StartMovementByObject(Node& object, QuadraticFlight flight) {
    // Set first, so that the opening Place already puts the object at the start of the curve.
    _carried = object;
    StartMovement(Sprite(), std::move(flight));
}

void QuadraticBezierItem::StartMovementByStaticSpeed(Sprite sprite, QuadraticFlight flight) {
    GetNode().Require<SpriteRenderer>().SetSprite(sprite);
    _shadow->SetSprite(sprite);
    _flight = std::move(flight);
    _currntCurve = nullptr;
    _normalTime = _timeAtGoal = 0;
    Place();
}

void QuadraticBezierItem::Update() {
    if (!_flight) return;

    if (_normalTime <= 1) {
        _normalTime += (_currntCurve ? _currntCurve->Evaluate(_normalTime) : 1) * Time::Delta() * _flight->speedMulti;
        Place();
        return;
    }

    _timeAtGoal += Time::Delta();
    if (_timeAtGoal < kPauseAtGoal) return;
    // Copied before ReturnToPool, which empties _flight through OnDisable.
    const QuadraticFlight landed = *_flight;
    ReturnToPool();
    landed.onDone(landed.data);
}

void QuadraticBezierItem::Place() {
    const Vec2 position =
        BezierCurve::GetQuadraticPoint(_flight->start, _flight->middlePoint, _flight->goal, _normalTime);
    GetNode().SetPosition(position);
    GetNode().SetLocalScale(Mix(1, _flight->scaleSize, _normalTime));
    if (_carried) _carried->SetPosition(position);
}

void QuadraticBezierItem::OnDisable() {
    _flight.reset();
    // Forgetting the object here keeps the next flight from dragging it along.
    if (const Ref<Node> carried = std::exchange(_carried, nullptr)) carried->SetActive(false);
}

}  // namespace yumbo
