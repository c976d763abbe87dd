/*
 * Places the sprite's rectangle around its node by size and pivot. Drawing mirrors the transform
 * and keeps the rectangle unflipped, while Bounds mirrors the numbers.
 */
#include "engine/gfx/SpriteRenderer.h"

namespace yumbo {

Rect SpriteRenderer::Unflipped() const {
    const Vec2 size = Size();
    return {-size * _pivot, size * (1.f - _pivot)};
}

Rect SpriteRenderer::Bounds() const {
    Rect rect = Unflipped();
    // Negating swaps the ends, so that min stays below max: -1 to 3 becomes -3 to 1.
    if (_flipX) rect = {{-rect.max.x, rect.min.y}, {-rect.min.x, rect.max.y}};
    if (_flipY) rect = {{rect.min.x, -rect.max.y}, {rect.max.x, -rect.min.y}};
    return rect;
}

void SpriteRenderer::DrawLocal(DrawList& list, const Affine& /*worldToScreen*/) {
    if (!_sprite) return;
    if (_flipX || _flipY) list.SetTransform(list.Transform() * Affine{{_flipX ? -1 : 1, 0}, {0, _flipY ? -1 : 1}});
    const Rect rect = Unflipped();
    if (_size) {
        list.AddSliced(_sprite, rect, GetColor(), 1 / _pixelsPerUnit);
    } else {
        list.AddSprite(_sprite, rect, GetColor());
    }
}

}  // namespace yumbo
