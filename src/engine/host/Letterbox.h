#pragma once

#include "engine/core/Math.h"

namespace yumbo {

// The part of a window that the game fills, in whole pixels from the top left: all of it, unless the window is wider
// than 3:4. Never empty.
inline Rect PlayArea(Vec2 window) {
    constexpr float kWidestAspect = 0.75f;
    const Vec2 size = glm::max(Vec2{std::min(window.x, std::floor(window.y * kWidestAspect)), window.y}, 1.f);
    const Vec2 corner{std::max(0.f, std::floor((window.x - size.x) / 2)), 0};
    return {corner, corner + size};
}

}  // namespace yumbo
