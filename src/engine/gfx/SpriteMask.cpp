#include "engine/gfx/SpriteMask.h"

namespace yumbo {

void SpriteMask::SetBox(Vec2 size, float cornerRadius) {
    constexpr int kStepsPerCorner = 6;
    const float radius = std::min({cornerRadius, size.x / 2, size.y / 2});
    const int steps = radius > 0 ? kStepsPerCorner : 0;
    const Vec2 reach = size / 2.f - radius;

    _outline.clear();
    float angle = 0;
    for (const Vec2& corner : {Vec2{1, 1}, Vec2{-1, 1}, Vec2{-1, -1}, Vec2{1, -1}}) {
        for (int step = 0; step <= steps; ++step) {
            _outline.push_back(corner * reach + Rotated({radius, 0}, angle + 90.f * step / kStepsPerCorner));
        }
        angle += 90;
    }
}

bool SpriteMask::Affects(SortKey renderer) const {
    return !_orderRange || (renderer.order > _orderRange->first && renderer.order <= _orderRange->second);
}

}  // namespace yumbo
