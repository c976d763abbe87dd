// The wobble of one pin after its neighbour has been knocked off.
#pragma once

#include "engine/anim/Curve.h"
#include "engine/core/Random.h"

namespace yumbo {

class PepsiPiecesShakeAnimation {
public:
    bool IsShaking() const { return _myCurve != nullptr; }
    void Reset() { _myCurve = nullptr; }

    // The curve must outlive the wobble.
    void SetVariables(const Curve& curve) {
        _timeSpeed = Random::Range(0.75f, 1.0f);
        _angleSpeed = static_cast<float>(Random::Range(20, 40));
        _myCurve = &curve;
        _currentTime = 0;
    }

    // Advances the wobble, and gives its angle in degrees.
    float GetAngle(float deltaTime) {
        if (!IsShaking()) return 0;
        _currentTime += _timeSpeed * deltaTime;
        const float angle = _myCurve->Evaluate(_currentTime) * _angleSpeed;
        if (_currentTime > 1) Reset();
        return angle;
    }

private:
    float _timeSpeed = 0;
    float _angleSpeed = 0;
    const Curve* _myCurve = nullptr;
    float _currentTime = 0;
};

}  // namespace yumbo
