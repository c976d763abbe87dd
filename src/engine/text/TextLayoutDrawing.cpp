#include <algorithm>
#include <cmath>

#include "engine/core/Local.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/text/TextLayout.h"

namespace yumbo {
namespace {

// Carries a point along with the corners of a letter that is being animated.
Vec2 Follow(const PlacedGlyph& glyph, Vec2 point) {
    const Vec2 t = (point - glyph.rest[0]) / (glyph.rest[2] - glyph.rest[0]);
    const Quad& to = glyph.corners;
    return Mix(Mix(to[0], to[1], t.y), Mix(to[3], to[2], t.y), t.x);
}

// `outline` and `drop` are shares of the size.
void DrawGlyph(DrawList& list, GlyphAtlas& atlas, const PlacedGlyph& glyph, float rasterScale, float outline,
               float drop, Color color) {
    const int pixelSize = std::clamp<float>(std::round(glyph.size * rasterScale), 1, GlyphAtlas::kLargestPixelSize);
    const int outlineQuarters = static_cast<int>(std::ceil(outline * pixelSize * 4));
    const GlyphAtlas::Entry& entry = atlas.Find({glyph.codePoint, glyph.weight, pixelSize, outlineQuarters});
    if (!entry.texture) return;

    const Vec2 origin = glyph.origin - Vec2{0, drop * glyph.size};
    const bool moved = glyph.corners != glyph.rest;
    Quad corners;
    for (int i = 0; i < 4; ++i) {
        corners[i] = origin + entry.pixels[i] * (glyph.size / pixelSize);
        if (moved) corners[i] = Follow(glyph, corners[i]);
    }
    list.AddQuad(entry.texture, corners, entry.uvs, color);
}

}  // namespace

// Text at rest is drawn at the screen's own resolution. While it grows or shrinks it keeps the letters it has for as
// long as they will do, or every frame of a pop would fill the atlas with another size.
float TextLayout::ChooseRasterScale(float pixelsPerUnit) {
    const bool atRest = _rasterScale == 0 || std::abs(pixelsPerUnit - _lastPixelsPerUnit) < pixelsPerUnit * 1e-4f;
    if (atRest) {
        _rasterScale = pixelsPerUnit;
    } else if (pixelsPerUnit > _rasterScale * 1.25f || pixelsPerUnit < _rasterScale / 2) {
        _rasterScale = std::exp2(std::ceil(std::log2(pixelsPerUnit)));
    }
    _lastPixelsPerUnit = pixelsPerUnit;
    return _rasterScale;
}

void TextLayout::Draw(DrawList& list, Color color) {
    const float pixelsPerUnit = std::max(Length(list.Transform().x), Length(list.Transform().y));
    if (_text.empty() || !std::isnormal(pixelsPerUnit) || color.a * list.Alpha() <= 0) return;
    const float rasterScale = ChooseRasterScale(pixelsPerUnit);
    GlyphAtlas& atlas = Local<GlyphAtlas>();
    const auto faded = [alpha = color.a](Color own) { return own.WithAlpha(own.a * alpha); };
    const auto drawOutlines = [&](float drop) {
        for (const PlacedGlyph& glyph : Glyphs()) {
            DrawGlyph(list, atlas, glyph, rasterScale, _style.outline, drop, faded(_style.outlineColor));
        }
    };

    if (_style.drop != 0) drawOutlines(_style.drop);
    if (_style.outline > 0) drawOutlines(0);
    for (const PlacedGlyph& glyph : Glyphs()) {
        DrawGlyph(list, atlas, glyph, rasterScale, 0, 0, glyph.color ? faded(*glyph.color) : color);
    }
}

}  // namespace yumbo
