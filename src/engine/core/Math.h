// Vectors, colours, rectangles and the few functions on them that the game uses. The y axis points up, and angles are
// in degrees, counter-clockwise.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

#define GLM_FORCE_CTOR_INIT
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

namespace yumbo {

using Vec2 = glm::vec2;

inline constexpr float kPi = 3.14159265358979f;
inline constexpr float kDegreesToRadians = kPi / 180;

constexpr float Clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }
// Lerp keeps `t` within 0..1; Mix lets it overshoot.
constexpr float Mix(float from, float to, float t) { return from + (to - from) * t; }
constexpr float Lerp(float from, float to, float t) { return Mix(from, to, Clamp01(t)); }
constexpr float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}
float MoveTowards(float from, float to, float maxStep);

Vec2 Mix(Vec2 from, Vec2 to, float t);
Vec2 Lerp(Vec2 from, Vec2 to, float t);
Vec2 MoveTowards(Vec2 from, Vec2 to, float maxStep);
float Length(Vec2 vector);
float Distance(Vec2 a, Vec2 b);
// Zero for a zero vector.
Vec2 Normalized(Vec2 vector);
Vec2 Rotated(Vec2 vector, float degrees);
// The angle from the x axis.
float AngleOf(Vec2 vector);

struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    // From 0xRRGGBB.
    static constexpr Color Hex(uint32_t rgb, float alpha = 1) {
        return {static_cast<float>(rgb >> 16 & 255) / 255, static_cast<float>(rgb >> 8 & 255) / 255,
                static_cast<float>(rgb & 255) / 255, alpha};
    }
    static constexpr Color White() { return {}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {1, 1, 1, 0}; }

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator*(const Color& tint) const { return {r * tint.r, g * tint.g, b * tint.b, a * tint.a}; }
    bool operator==(const Color&) const = default;
};

constexpr Color Mix(const Color& from, const Color& to, float t) {
    return {Mix(from.r, to.r, t), Mix(from.g, to.g, t), Mix(from.b, to.b, t), Mix(from.a, to.a, t)};
}
constexpr Color Lerp(const Color& from, const Color& to, float t) { return Mix(from, to, Clamp01(t)); }

struct Rect {
    Vec2 min{0, 0};
    Vec2 max{0, 0};

    static Rect Around(Vec2 center, Vec2 size) { return {center - size * 0.5f, center + size * 0.5f}; }
    float Width() const { return max.x - min.x; }
    float Height() const { return max.y - min.y; }
    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) * 0.5f; }
    bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x < max.x && p.y >= min.y && p.y < max.y; }
    bool Overlaps(const Rect& other) const { return !Intersection(other).IsEmpty(); }
    Rect Intersection(const Rect& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
    // Larger by that much on every side; smaller where it is negative.
    Rect Grown(float by) const { return {min - Vec2{by}, max + Vec2{by}}; }
    // The least rectangle that holds both; an empty one adds nothing.
    Rect Joined(const Rect& other) const {
        if (other.IsEmpty()) return *this;
        return IsEmpty() ? other : Rect{glm::min(min, other.min), glm::max(max, other.max)};
    }
    bool operator==(const Rect&) const = default;
};

// A 2D transform: the images of the two axes and of the origin.
struct Affine {
    Vec2 x{1, 0};
    Vec2 y{0, 1};
    Vec2 origin{0, 0};

    static Affine From(Vec2 position, float degrees, Vec2 scale);
    Vec2 ApplyToVector(Vec2 v) const { return {x.x * v.x + y.x * v.y, x.y * v.x + y.y * v.y}; }
    Vec2 Apply(Vec2 p) const { return {x.x * p.x + y.x * p.y + origin.x, x.y * p.x + y.y * p.y + origin.y}; }
    float Determinant() const { return x.x * y.y - x.y * y.x; }
    // A transform that flattens everything has no inverse; it gives one that maps everything to zero.
    Affine Inverse() const;
    Affine operator*(const Affine& inner) const {
        return {ApplyToVector(inner.x), ApplyToVector(inner.y), Apply(inner.origin)};
    }
};

}  // namespace yumbo
