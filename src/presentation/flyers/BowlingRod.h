// A piece knocked off a box: it rocks to one side, tips over the other way and falls out of sight. Pooled.
#pragma once

#include <vector>

#include "engine/anim/Curve.h"
#include "engine/gfx/Sprite.h"
#include "presentation/flyers/PooledEffect.h"

namespace yumbo {

class BowlingRod : public PooledEffect {
public:
    static constexpr const char* kPoolName = "BowlingRod";

    // Wired by the template.
    std::vector<Curve> _rotationCurve;  // Shares of the swing over time. The last is the final piece's.
    Curve _positionCurve;               // Height over the time spent falling.
    float _moveSpeed = 1;
    float _destroyTime = 1;  // Seconds.

    void SetBowlingRod(Sprite sprite, Vec2 startPosition, bool isFinal);

private:
    void Update() override;
    void OnDisable() override { _direction = 0; }

    Vec2 _startPosition{};
    float _direction = 0;       // 1 or -1; 0 at rest.
    float _startMoveAngle = 0;  // Beyond this angle the piece falls.
    size_t _currentRotationCurve = 0;
    float _deltaDegree = 0;
    float _rotationSpeed = 0;
    float _rotationTime = 0;
    float _positionTime = 0;
    float _randomDeltaX = 0;  // The speed of the sideways drift.
    float _xPosition = 0;
    float _currentDestroyTime = 0;
};

}  // namespace yumbo
