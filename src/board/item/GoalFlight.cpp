/*
 * Moves an item along two quadratic curves joined end to end. The constructor prepares both, and
 * each call to Advance moves on by a share of the current leg, returns the pose there and switches
 * to the second leg when the first is used up. The caller should stop once hasArrived is true.
 */
#include "board/item/GoalFlight.h"

#include "board/config/MoveItemsConfigurationData.h"
#include "engine/core/Random.h"
#include "presentation/api/VectorExtentions.h"

namespace yumbo {
namespace {

constexpr Vec2 kLift{0, 2};
constexpr float kMaxSwing = 0.7f;
constexpr float kSwingJitter = 0.3f;
constexpr float kSwoopDepth = 1;
constexpr float kDegreesPerUnit = 15;
constexpr float kArrivalDistance = 0.1f;

}  // namespace

GoalFlight::GoalFlight(const ItemAnimationConfig& curves, Vec2 start, Vec2 objective)
    : _curves(&curves),
      _objective(objective),
      _startPosition(start),
      _currentMidPoint(start + kLift),
      _currentEndPoint(start + kLift),
      _rotationFactor((start.x - objective.x) * kDegreesPerUnit) {
    // A goal 3 units to the right gives 0.7, and the jitter makes that 0.4 to 1.
    const float swing = std::clamp(objective.x - start.x, -kMaxSwing, kMaxSwing);
    _middlePoint = start + Vec2{swing + Random::Range(-kSwingJitter, kSwingJitter), -kSwoopDepth};
}

GoalFlight::Pose GoalFlight::Advance(float seconds) {
    const Curve& speed = _goToObjective ? _curves->_speed2Curve : _curves->_speedCurve;
    const float step = seconds * speed.Evaluate(_positionNormalTime);
    _positionNormalTime += step;
    // This is not reset between the legs, so it runs to about 2 and is halved for the scale curve.
    _normalTime += step;

    Pose pose{.position = BezierCurve::GetQuadraticPoint(_startPosition, _currentMidPoint, _currentEndPoint,
                                                         _positionNormalTime),
              .scale = _curves->_scaleCurve.Evaluate(_normalTime / 2),
              .rotation = _goToObjective ? _curves->_rotationCurve.Evaluate(_positionNormalTime) * _rotationFactor : 0,
              .hasArrived = false};
    if (_positionNormalTime > 1) {
        pose.hasArrived = Distance(pose.position, _objective) < kArrivalDistance;
        _goToObjective = true;
        // The old end is read before it is replaced, which joins the legs without a jump.
        _startPosition = _currentEndPoint;
        _currentMidPoint = _middlePoint;
        _currentEndPoint = _objective;
        _positionNormalTime = 0;
    }
    return pose;
}

}  // namespace yumbo
