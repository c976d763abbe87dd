#include "engine/core/Math.h"

namespace yumbo {

float MoveTowards(float from, float to, float maxStep) {
    return std::abs(to - from) <= maxStep ? to : from + std::copysign(1.0f, to - from) * maxStep;
}

Vec2 Mix(Vec2 from, Vec2 to, float t) { return {Mix(from.x, to.x, t), Mix(from.y, to.y, t)}; }
Vec2 Lerp(Vec2 from, Vec2 to, float t) { return Mix(from, to, Clamp01(t)); }

Vec2 MoveTowards(Vec2 from, Vec2 to, float maxStep) {
    const float distance = Distance(from, to);
    return distance <= maxStep || distance == 0 ? to : Mix(from, to, maxStep / distance);
}

float Length(Vec2 vector) { return std::sqrt(vector.x * vector.x + vector.y * vector.y); }
float Distance(Vec2 a, Vec2 b) { return Length(b - a); }

Vec2 Normalized(Vec2 vector) {
    const float length = Length(vector);
    return length > 0 ? vector / length : Vec2{0, 0};
}

Vec2 Rotated(Vec2 vector, float degrees) { return Affine::From({0, 0}, degrees, {1, 1}).ApplyToVector(vector); }
float AngleOf(Vec2 vector) { return std::atan2(vector.y, vector.x) / kDegreesToRadians; }

Affine Affine::From(Vec2 position, float degrees, Vec2 scale) {
    if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
    const float cos = std::cos(degrees * kDegreesToRadians);
    const float sin = std::sin(degrees * kDegreesToRadians);
    return {{cos * scale.x, sin * scale.x}, {-sin * scale.y, cos * scale.y}, position};
}

Affine Affine::Inverse() const {
    const float determinant = Determinant();
    if (determinant == 0) return {{0, 0}, {0, 0}, {0, 0}};
    Affine inverse{Vec2{y.y, -x.y} / determinant, Vec2{-y.x, x.x} / determinant, {0, 0}};
    inverse.origin = -inverse.ApplyToVector(origin);
    return inverse;
}

}  // namespace yumbo
