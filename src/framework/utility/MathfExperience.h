#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace yumbo::MathfExperience {

// The point of the uniform Catmull-Rom spline that runs from p1 (t = 0) to p2 (t = 1).
Vec2 CatmullRom(Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3, float t);

// The eleven corners of a line that shows the spline, for debugging.
std::vector<Vec2> SetCatMulRom(Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3);

}  // namespace yumbo::MathfExperience
