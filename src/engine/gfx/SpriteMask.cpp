/*
 * Builds the convex pieces of a mask in local units and decides which renderers it acts on.
 */
#include "engine/gfx/SpriteMask.h"

#include "engine/gfx/DrawList.h"

namespace yumbo {

void SpriteMask::SetBox(Vec2 size, float cornerRadius) {
    constexpr int kStepsPerCorner = 6;
    // A box of 4 by 2 with a radius of 5 gets a radius of 1, and its corner arcs centre on (±1,
    // 0).
    const float radius = std::min({cornerRadius, size.x / 2, size.y / 2});
    // Rounded corners take seven points each, both ends included; square ones take one.
    const int steps = radius > 0 ? kStepsPerCorner : 0;
    const Vec2 reach = size / 2.f - radius;

    Piece outline;
    float angle = 0;
    for (const Vec2& corner : {Vec2{1, 1}, Vec2{-1, 1}, Vec2{-1, -1}, Vec2{1, -1}}) {
        for (int step = 0; step <= steps; ++step) {
            outline.push_back(corner * reach + Rotated({radius, 0}, angle + 90.f * step / kStepsPerCorner));
        }
        angle += 90;
    }
    SetOutline(std::move(outline));
}

void SpriteMask::SetRects(std::span<const Rect> rects) {
    _pieces.clear();
    for (const Rect& rect : rects) {
        const Quad corners = CornersOf(rect);
        _pieces.emplace_back(corners.begin(), corners.end());
    }
}

bool SpriteMask::Affects(SortKey renderer, MaskChannels heeded) const {
    if (!(heeded & _channel)) return false;
    // A range of 2 to 5 takes orders 3, 4 and 5.
    return !_orderRange || (renderer.order > _orderRange->first && renderer.order <= _orderRange->second);
}

}  // namespace yumbo
