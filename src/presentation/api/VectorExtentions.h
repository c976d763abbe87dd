// The geometry that the board's motions share.
#pragma once

#include "engine/core/Math.h"

namespace yumbo {

inline float SqrDistanceFrom(Vec2 a, Vec2 b) { return glm::dot(a - b, a - b); }

namespace BezierCurve {

// Not limited to the stretch between the two points.
inline Vec2 GetLinearPoint(Vec2 p1, Vec2 p2, float t) { return p1 + (p2 - p1) * t; }

// These two keep `t` within 0..1.
inline Vec2 GetQuadraticPoint(Vec2 p1, Vec2 p2, Vec2 p3, float t) { return Lerp(Lerp(p1, p2, t), Lerp(p2, p3, t), t); }
inline Vec2 GetCubicPoint(Vec2 p1, Vec2 p2, Vec2 p3, Vec2 p4, float t) {
    return Lerp(GetQuadraticPoint(p1, p2, p3, t), GetQuadraticPoint(p2, p3, p4, t), t);
}

}  // namespace BezierCurve

}  // namespace yumbo
