// Shows a sprite in the world, centred on its node. An empty sprite shows nothing.
#pragma once

#include <optional>

#include "engine/gfx/Renderer.h"

namespace yumbo {

class SpriteRenderer : public Renderer {
public:
    SpriteRenderer() = default;
    explicit SpriteRenderer(Sprite sprite, int sortingOrder = 0) : _sprite(sprite) { SetSortingOrder(sortingOrder); }

    Sprite GetSprite() const { return _sprite; }
    void SetSprite(const Sprite& sprite) override { _sprite = sprite; }

    // In local units: the sprite's own size, unless one was set. A set size stretches the sprite, or slices one that
    // has borders.
    Vec2 Size() const { return _size.value_or(_sprite.Size() / _pixelsPerUnit); }
    void SetSize(std::optional<Vec2> size) { _size = size; }
    void SetPixelsPerUnit(float pixels) { _pixelsPerUnit = pixels; }

    // The point of the picture that lies on the node: (0, 0) is its bottom left and (1, 1) its top right.
    void SetPivot(Vec2 pivot) { _pivot = pivot; }

    // Where it draws, in its node's units, flips included.
    Rect Bounds() const;

    bool FlipX() const { return _flipX; }
    void SetFlipX(bool flip) { _flipX = flip; }
    bool FlipY() const { return _flipY; }
    void SetFlipY(bool flip) { _flipY = flip; }

private:
    // Before any flip.
    Rect Unflipped() const;
    void DrawLocal(DrawList& list, const Affine& worldToScreen) override;

    Sprite _sprite;
    std::optional<Vec2> _size;
    float _pixelsPerUnit = kDefaultPixelsPerUnit;
    Vec2 _pivot{0.5f, 0.5f};
    bool _flipX = false;
    bool _flipY = false;
};

}  // namespace yumbo
