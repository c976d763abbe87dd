/*
 * Evaluates a cubic curve through four control points and samples it into a line.
 */
#include "framework/utility/MathfExperience.h"

namespace yumbo::MathfExperience {

Vec2 CatmullRom(Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3, float t) {
    const Vec2 linear = p2 - p0;
    const Vec2 quadratic = p0 * 2.0f - p1 * 5.0f + p2 * 4.0f - p3;
    const Vec2 cubic = (p1 - p2) * 3.0f + p3 - p0;
    // At t = 1 the bracket adds up to (p2 - p1) * 2, which the half turns into the exact step from
    // p1 to p2.
    return p1 + (linear + (quadratic + cubic * t) * t) * (0.5f * t);
}

std::vector<Vec2> SetCatMulRom(Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3) {
    constexpr int kSegments = 10;
    std::vector<Vec2> corners;
    for (int i = 0; i <= kSegments; ++i)
        corners.push_back(CatmullRom(p0, p1, p2, p3, static_cast<float>(i) / kSegments));
    return corners;
}

}  // namespace yumbo::MathfExperience
