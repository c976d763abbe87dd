/*
 * Builds a strip with two vertices at each point and two triangles between neighbours.
 */
#include "engine/gfx/LineRenderer.h"

namespace yumbo {

void LineRenderer::DrawLocal(DrawList& list, const Affine& worldToScreen) {
    const int last = static_cast<int>(_points.size()) - 1;
    if (last < 1) return;

    std::vector<MeshVertex> vertices;
    std::vector<int> triangles;
    for (int i = 0; i <= last; ++i) {
        // An inner point takes the direction between its two neighbours; an end has only one.
        const Vec2 along = Normalized(_points[std::min(i + 1, last)] - _points[std::max(i - 1, 0)]);
        const Vec2 across = Vec2{-along.y, along.x} * (_width / 2);
        const float u = static_cast<float>(i) / last;
        vertices.push_back({_points[i] - across, {u, 0}, GetColor()});
        vertices.push_back({_points[i] + across, {u, 1}, GetColor()});
        if (i == last) break;
        for (const int corner : {0, 1, 2, 1, 3, 2}) triangles.push_back(2 * i + corner);
    }
    // The points are in world space already, so the node's transform is replaced.
    list.SetTransform(worldToScreen);
    list.AddMesh(_sprite, vertices, triangles);
}

}  // namespace yumbo
