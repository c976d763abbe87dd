#include "engine/gfx/SpriteRenderer.h"

namespace yumbo {

void SpriteRenderer::DrawLocal(DrawList& list, const Affine& /*worldToScreen*/) {
    if (!_sprite) return;
    if (_flipX || _flipY) list.SetTransform(list.Transform() * Affine{{_flipX ? -1 : 1, 0}, {0, _flipY ? -1 : 1}});
    const Vec2 size = Size();
    const Rect rect{-size * _pivot, size * (1.f - _pivot)};
    if (_size) {
        list.AddSliced(_sprite, rect, GetColor(), 1 / _pixelsPerUnit);
    } else {
        list.AddSprite(_sprite, rect, GetColor());
    }
}

}  // namespace yumbo
