/*
 * Gives a piece a random swing, speed and drift, and then steps it on each update until its time
 * runs out. A direction other than 0 marks a piece in motion: SetBowlingRod sets it, and OnDisable
 * clears it when the piece goes back.
 */
#include "presentation/flyers/BowlingRod.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/gfx/SpriteRenderer.h"

namespace yumbo {
namespace {

constexpr float kTippingAngle = 30;
constexpr float kFinalTippingAngle = -10;

}  // namespace

void BowlingRod::SetBowlingRod(Sprite sprite, Vec2 startPosition, bool isFinal) {
    GetNode().Require<SpriteRenderer>().SetSprite(sprite);
    GetNode().SetLocalRotation(0);
    GetNode().SetPosition(startPosition);
    _startPosition = startPosition;

    _direction = Random::Range(0, 2) == 1 ? -1 : 1;
    // An ordinary piece has its threshold on the side away from its direction: with 1 it is -30,
    // with -1 it is 30.
    _startMoveAngle = isFinal ? kFinalTippingAngle : -_direction * kTippingAngle;
    _deltaDegree = static_cast<float>(Random::Range(50, 70));
    _rotationSpeed = Random::Range(1.8f, 2.2f);
    _currentRotationCurve = isFinal ? _rotationCurve.size() - 1 : Random::Index(_rotationCurve.size());
    _randomDeltaX = Random::Range(0.25f, 0.5f);
    _rotationTime = _positionTime = _xPosition = 0;
    _currentDestroyTime = _destroyTime;
}

void BowlingRod::Update() {
    if (_direction == 0) return;
    const float seconds = Time::Delta();

    _rotationTime += seconds * _rotationSpeed;
    const float angle = _rotationCurve[_currentRotationCurve].Evaluate(_rotationTime) * _deltaDegree * _direction;
    GetNode().SetLocalRotation(angle);

    // An update adds either to the fall or to the sideways drift, so past the threshold the piece
    // stops drifting.
    if (_direction > 0 ? angle <= _startMoveAngle : angle >= _startMoveAngle)
        _positionTime += seconds * _moveSpeed;
    else
        _xPosition += seconds * _randomDeltaX * _direction;
    GetNode().SetPosition(_startPosition + Vec2(_xPosition, _positionCurve.Evaluate(_positionTime)));

    _currentDestroyTime -= seconds;
    if (_currentDestroyTime <= 0) ReturnToPool();
}

}  // namespace yumbo
