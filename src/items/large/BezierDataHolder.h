// One ring's flight to the goal panel: it dips, spins and shrinks.
#pragma once

#include "engine/scene/Node.h"
#include "presentation/api/VectorExtentions.h"

namespace yumbo {

struct BezierDataHolder {
    static constexpr float kSpeed = 1.5f;  // Flights a second.
    static constexpr float kSpinDegrees = 1080;

    Node& RingTransform;
    Vec2 startPoint;
    Vec2 middlePoint;
    Vec2 targetPoint;
    float ScaleFactor;  // On arrival.
    float NormalTime = 0;

    // True when the ring has arrived.
    bool UpdateItem(float seconds) {
        NormalTime += seconds * kSpeed;
        RingTransform.SetPosition(BezierCurve::GetQuadraticPoint(startPoint, middlePoint, targetPoint, NormalTime));
        RingTransform.SetLocalRotation(NormalTime * kSpinDegrees);
        RingTransform.SetLocalScale(1 - (1 - ScaleFactor) * NormalTime);
        return NormalTime > 1;
    }
};

}  // namespace yumbo
