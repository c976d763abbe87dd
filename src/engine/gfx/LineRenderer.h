// A ribbon through a list of points in world space. The sprite, if any, is stretched along it.
#pragma once

#include <utility>
#include <vector>

#include "engine/gfx/Renderer.h"

namespace yumbo {

class LineRenderer : public Renderer {
public:
    const std::vector<Vec2>& Points() const { return _points; }
    void SetPoints(std::vector<Vec2> points) { _points = std::move(points); }
    void SetWidth(float worldUnits) { _width = worldUnits; }
    void SetSprite(const Sprite& sprite) override { _sprite = sprite; }

private:
    void DrawLocal(DrawList& list, const Affine& worldToScreen) override;

    std::vector<Vec2> _points;
    float _width = 0.1f;
    Sprite _sprite;
};

}  // namespace yumbo
