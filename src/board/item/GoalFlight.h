// The path of an item that flies to the goal panel itself: straight up, then swooping to its slot while it spins.
#pragma once

#include "engine/core/Math.h"

namespace yumbo {

struct ItemAnimationConfig;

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
