// Flies a picture, or somebody's node, once along a curve with one control point, and then goes back to its pool. Time
// runs from 0 to 1, so a flight takes equally long whatever its length. Switching the flyer off ends the flight without
// its callback.
#pragma once

#include <optional>
#include <vector>

#include "engine/anim/Curve.h"
#include "engine/gfx/Sprite.h"
#include "presentation/flyers/PooledEffect.h"

namespace yumbo {

class SpriteRenderer;

struct QuadraticFlight {
    Vec2 start;
    Vec2 middlePoint;
    Vec2 goal;
    float speedMulti = 1;
    float scaleSize = 1;  // On arrival.
    int curveNumber = 0;  // 0, or anything else for a random one of the other curves.
    Callback<int> onDone = {};
    int data = 0;  // Handed to `onDone`.
};

class QuadraticBezierItem : public PooledEffect {
public:
    static constexpr const char* kPoolName = "QuadraticItem";

    // Wired by the template. Each must stay above 0, or the flight never ends.
    std::vector<Curve> _speedCurve;
    SpriteRenderer* _shadow = nullptr;  // Takes the shape of the picture.

    void StartMovement(Sprite sprite, QuadraticFlight flight);
    // The object is switched off when the flight ends.
    void StartMovementByObject(Node& object, QuadraticFlight flight);
    void StartMovementByStaticSpeed(Sprite sprite, QuadraticFlight flight);

private:
    void Update() override;
    void OnDisable() override;
    void Place();

    std::optional<QuadraticFlight> _flight;
    const Curve* _currntCurve = nullptr;
    Ref<Node> _carried;
    float _normalTime = 0;
    float _timeAtGoal = 0;
};

}  // namespace yumbo
