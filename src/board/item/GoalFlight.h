// The path of an item that flies to the goal panel itself: straight up, then swooping to its slot while it spins.
#pragma once

#include "engine/core/Math.h"

namespace yumbo {

struct ItemAnimationConfig;

// A point of the quadratic Bezier curve from p1 to p3; t is clamped to [0, 1].
Vec2 GetQuadraticCurvePoint(Vec2 p1, Vec2 p2, Vec2 p3, float t);

class GoalFlight {
public:
    struct Pose {
        Vec2 position;
        float scale;
        float rotation;  // Degrees.
        bool hasArrived;
    };

    GoalFlight(const ItemAnimationConfig& curves, Vec2 start, Vec2 objective);

    Pose Advance(float seconds);

private:
    const ItemAnimationConfig* _curves;
    Vec2 _objective;
    Vec2 _startPosition;
    Vec2 _currentMidPoint;
    Vec2 _currentEndPoint;
    Vec2 _middlePoint;  // The control point of the second leg.
    float _rotationFactor;
    float _positionNormalTime = 0;  // Along the current leg.
    float _normalTime = 0;          // Along both.
    bool _goToObjective = false;
};

}  // namespace yumbo
