/*
 * Measures, fits and draws a sprite or a plain colour in a widget's rectangle. Draw picks the
 * area, has Fitted place the sprite in it, and trims the shown part by the fill amount. That part
 * becomes a clip, so a partly filled image is cut and not squeezed. Blend and clip belong to the
 * list, so Draw sets the blend back to Alpha and pops its clip before it returns.
 */
#include "engine/ui/Image.h"

#include "engine/ui/Layout.h"

namespace yumbo::ui {

Image::Image(const Color& plain) : Graphic(true), _plain(true) { Visual::SetColor(plain); }

void Image::SetSprite(const Sprite& sprite) {
    const bool resized = sprite.Size() != _sprite.Size();
    _sprite = sprite;
    if (resized) NoteNewSize();
}

Vec2 Image::Measure(float maxWidth) {
    const Vec2 natural = _sprite.Size();
    if (!_sprite || _sprite.HasBorders()) return natural;
    const Sizing& sizing = GetRect().GetSizing();
    // A set height decides the scale, less the padding: 200 by 100 with a height of 70 and 20 of
    // padding measures 100 by 50.
    if (sizing.height) return natural * (*sizing.height - sizing.padding.Total().y) / natural.y;
    // With a set width the sprite may also grow to fill it; without one it only shrinks.
    return natural * (sizing.width ? maxWidth : std::min(maxWidth, natural.x)) / natural.x;
}

Rect Image::Fitted(const Rect& area) const {
    if (!_sprite || _sprite.HasBorders() || _fit == Fit::Stretch) return area;
    const Vec2 scales = area.Size() / _sprite.Size();
    const float scale = _fit == Fit::Contain ? std::min(scales.x, scales.y) : std::max(scales.x, scales.y);
    const Vec2 size = _sprite.Size() * scale;
    Vec2 focus = _focus;
    if (const float excess = size.y - area.Height(); _mostCutOffTop && excess > 0) {
        const float offTop = std::min(excess, *_mostCutOffTop * size.y);
        // Replaces the vertical focus so that no more than the allowed share goes off the top. A
        // height of 200 in an area of 100 with a share of 0.1 loses 20 there, so the focus is 80 /
        // 100 = 0.8.
        focus.y = (excess - offTop) / excess;
    }
    const Vec2 corner = area.min + (area.Size() - size) * focus;
    return {corner, corner + size};
}

void Image::Draw(DrawList& list, const RectTransform& rect) {
    if ((!_sprite && !_plain) || _fillAmount <= 0 || GetColor().a <= 0) return;
    // Behind a layout it is a background, and the padding is the children's.
    const bool padded = rect.GetSizing().padding.Total() != Vec2{0, 0} && !GetNode().Get<Layout>();
    const Rect area = padded ? rect.ContentRect() : rect.PlacedRect();
    if (area.IsEmpty()) return;
    const Rect drawn = Fitted(area);

    Rect shown = drawn.Intersection(area);
    if (_fill == Fill::Horizontal && _fillAmount < 1) {
        if (IsMirrored(GetNode())) {
            // Mirrored, the fill grows from the right: a quarter of 0 to 100 shows 75 to 100.
            shown.min.x = Mix(shown.max.x, shown.min.x, _fillAmount);
        } else {
            shown.max.x = Mix(shown.min.x, shown.max.x, _fillAmount);
        }
    }
    if (_fill == Fill::Vertical) shown.max.y = Mix(shown.min.y, shown.max.y, _fillAmount);
    const bool cut = _fit == Fit::Cover || _fillAmount < 1;

    list.SetBlend(_blend);
    if (cut) list.PushClip(shown);
    if (_fill == Fill::Radial && _fillAmount < 1) {
        DrawSector(list, drawn);
    } else if (_sprite.HasBorders()) {
        list.AddSliced(_sprite, drawn, GetColor(), _scalesToHeight ? drawn.Height() / _sprite.Size().y : 1);
    } else if (_mirrorsWithLayout && IsMirrored(GetNode())) {
        // The x ends are swapped to turn the sprite round.
        list.AddSprite(_sprite, {{drawn.max.x, drawn.min.y}, {drawn.min.x, drawn.max.y}}, GetColor());
    } else {
        list.AddSprite(_sprite, drawn, GetColor());
    }
    if (cut) list.PopClip();
    list.SetBlend(Blend::Alpha);
}

// A fan whose rim follows the rectangle's edge, in steps of 45 degrees so that it meets every corner.
void Image::DrawSector(DrawList& list, const Rect& rect) const {
    const auto vertexAt = [&](Vec2 uv) { return MeshVertex{rect.min + rect.Size() * uv, uv, GetColor()}; };
    const float sweep = 360 * _fillAmount;
    std::vector<MeshVertex> vertices{vertexAt({0.5f, 0.5f})};
    std::vector<int> triangles;
    for (int step = 0; step <= static_cast<int>(std::ceil(sweep / 45)); ++step) {
        // The last ray stops at the sweep itself: a fill of 0.4 is 144 degrees, with rays at 0,
        // 45, 90, 135 and 144.
        const Vec2 ray = Rotated({0, 1}, -std::min(45.0f * static_cast<float>(step), sweep));
        // Dividing by the longer component pushes the ray out from the circle to the edge of the
        // square, so 45 degrees lands on a corner.
        vertices.push_back(vertexAt(0.5f + 0.5f * ray / std::max(std::abs(ray.x), std::abs(ray.y))));
        // Vertex 0 is the centre, so the rim point of a step has index step + 1. The first step
        // has no earlier rim point to join.
        if (step > 0) triangles.insert(triangles.end(), {0, step, step + 1});
    }
    list.AddMesh(_sprite, vertices, triangles);
}

}  // namespace yumbo::ui
