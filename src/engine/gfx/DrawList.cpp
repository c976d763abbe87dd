/*
 * Collects sprites, nine-slices and meshes as triangles in screen space, cut on the processor to
 * the current clip and masks. Each Add method applies the transform and alpha in force at that
 * moment and ends in AddPolygon, which drops what cannot be seen, cuts what crosses a border and
 * hands convex pieces to Emit. Emit appends them to the last batch or opens a new one, so the
 * batches keep the order of drawing. Begin must come first, as it sets the screen-wide clip that
 * the rest depends on.
 */
#include "engine/gfx/DrawList.h"

#include <algorithm>
#include <cmath>

#include "engine/gfx/SpriteCatalog.h"

namespace yumbo {
namespace {

using Vertex = DrawList::Vertex;
using Polygon = std::vector<Vertex>;

// The clamp keeps the value non-negative, where adding a half and truncating rounds to nearest.
std::uint8_t ToByte(float channel) {
    const float scaled = std::clamp(channel, 0.f, 1.f) * 255;
    return static_cast<std::uint8_t>(scaled + 0.5f);  // NOLINT(bugprone-incorrect-roundings)
}

std::array<std::uint8_t, 4> Pack(Color color, float alpha) {
    // Only the alpha channel is multiplied; the colours stay straight.
    return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a * alpha)};
}

const Texture* TextureOf(const Sprite& sprite) { return sprite ? sprite.Info()->texture : nullptr; }

Vec2 TexturePoint(const Sprite& sprite, Vec2 uv) {
    if (!sprite) return {};
    const SpriteInfo& info = *sprite.Info();
    // Maps a point within the sprite to its share of the texture: if the sprite spans u from 0.25
    // to 0.5, then 0.5 becomes 0.375.
    return info.uvBottomLeft + (info.uvTopRight - info.uvBottomLeft) * uv;
}

// Clockwise from the bottom left with y up, so Winding is negative for these; Cut takes either
// direction.
Quad Corners(Vec2 min, Vec2 max) { return {min, Vec2{min.x, max.y}, max, Vec2{max.x, min.y}}; }

void Include(Rect& bounds, Vec2 point) { bounds = {glm::min(bounds.min, point), glm::max(bounds.max, point)}; }

float Side(Vec2 from, Vec2 to, Vec2 point) {
    // Twice the signed area of the triangle: positive when the point lies left of the line, zero
    // when on it.
    return (to.x - from.x) * (point.y - from.y) - (to.y - from.y) * (point.x - from.x);
}

Vertex Between(const Vertex& a, const Vertex& b, float t) {
    Vertex vertex{a.position + (b.position - a.position) * t, a.uv + (b.uv - a.uv) * t, {}};
    // The bytes widen to int before the subtraction, so a channel may fall from a to b as well as
    // rise.
    for (int i = 0; i < 4; ++i) vertex.color[i] = std::lround(a.color[i] + (b.color[i] - a.color[i]) * t);
    return vertex;
}

// The part of a convex polygon to the left of a directed line.
Polygon LeftOf(const Polygon& polygon, Vec2 from, Vec2 to) {
    Polygon kept;
    // A line cutting a convex polygon leaves at most one corner more than before.
    kept.reserve(polygon.size() + 1);
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Vertex& a = polygon[i];
        const Vertex& b = polygon[(i + 1) % polygon.size()];
        const float sideA = Side(from, to, a.position);
        const float sideB = Side(from, to, b.position);
        // Corners on the line count as kept on either side, and the strict test below adds no
        // second copy of them.
        if (sideA >= 0) kept.push_back(a);
        // The sides are proportional to the distances from the line: 3 and -1 put the crossing at
        // 3 / 4 of the way from a to b.
        if (sideA * sideB < 0) kept.push_back(Between(a, b, sideA / (sideA - sideB)));
    }
    // What only touches the line leaves a point or an edge, which has no area to draw.
    if (kept.size() < 3) kept.clear();
    return kept;
}

// Positive for an outline that runs anticlockwise.
float Winding(std::span<const Vec2> outline) {
    float area = 0;
    for (std::size_t i = 2; i < outline.size(); ++i) area += Side(outline[0], outline[i - 1], outline[i]);
    return area;
}

// Returns what lies inside a convex outline, and adds the rest to `outside` in convex pieces.
Polygon Cut(const Polygon& polygon, std::span<const Vec2> outline, std::vector<Polygon>* outside = nullptr) {
    const float winding = Winding(outline);
    // An outline without area encloses nothing, so the whole polygon counts as outside.
    Polygon inside = winding == 0 ? Polygon{} : polygon;
    std::vector<Polygon> offcuts;
    for (std::size_t i = 0; i < outline.size() && !inside.empty(); ++i) {
        Vec2 from = outline[i];
        Vec2 to = outline[(i + 1) % outline.size()];
        // An edge this short gives no dependable direction to cut along.
        if (std::abs(to.x - from.x) + std::abs(to.y - from.y) < 0.01f) continue;
        // Puts the inside on the left of each edge, whichever way the outline runs.
        if (winding < 0) std::swap(from, to);
        // Must come before `inside` shrinks: each offcut is what this edge removes from what the
        // earlier edges left, so the offcuts do not overlap.
        if (outside) offcuts.push_back(LeftOf(inside, to, from));
        inside = LeftOf(inside, from, to);
    }
    if (!outside) return inside;
    // Nothing was inside after all, so the polygon goes back in one piece instead of in needless
    // slivers.
    if (inside.empty()) offcuts = {polygon};
    std::erase_if(offcuts, [](const Polygon& offcut) { return offcut.empty(); });
    outside->insert(outside->end(), offcuts.begin(), offcuts.end());
    return inside;
}

// The four grid lines of a nine-slice along one axis.
struct SliceStops {
    // The scale changes the borders on the screen but not in the texture. For a sprite of 100
    // pixels with borders of 20 and 30, drawn from 0 to 200 at scale 1, the positions are 0, 20,
    // 170, 200 and the uvs 0, 0.2, 0.7, 1.
    SliceStops(float min, float max, float pixels, float lowBorder, float highBorder, float scale)
        : positions{min, min + lowBorder * scale, max - highBorder * scale, max},
          uvs{0, lowBorder / pixels, 1 - highBorder / pixels, 1} {}

    std::array<float, 4> positions;
    std::array<float, 4> uvs;
};

}  // namespace

Quad CornersOf(const Rect& rect) { return Corners(rect.min, rect.max); }

void DrawList::Begin(Vec2 screenSize) {
    _vertices.clear();
    _indices.clear();
    _batches.clear();
    _screenSize = screenSize;
    _transform = {};
    _alpha = 1;
    _blend = Blend::Alpha;
    _clips = {{Vec2{}, screenSize}};
    ClearMasks();
}

void DrawList::PushClip(const Rect& rect) {
    // A clip is always upright: a turned rectangle clips to the box around it. Intersecting with
    // the clip below means that a nested one can only shrink.
    Rect bounds = Rect::Around(_transform.Apply(rect.min), {});
    for (const Vec2& corner : CornersOf(rect)) Include(bounds, _transform.Apply(corner));
    _clips.push_back(bounds.Intersection(_clips.back()));
}

void DrawList::PopClip() {
    // The screen's own clip stays, so _clips.back() remains valid after one pop too many.
    if (_clips.size() > 1) _clips.pop_back();
}

void DrawList::SetMasks(std::span<const Outline> outlines, bool inside) {
    // The outlines are not transformed, so they must be given in screen space, and each must be
    // convex for Cut.
    _masks = outlines;
    _insideMasks = inside;
    _maskBounds.clear();
    for (const Outline& outline : outlines) {
        // An empty outline still gets an entry, because AddMasked looks up masks and bounds by the
        // same index.
        Rect bounds = Rect::Around(outline.empty() ? Vec2{} : outline[0], {});
        for (const Vec2& point : outline) Include(bounds, point);
        _maskBounds.push_back(bounds);
    }
}

void DrawList::AddSprite(const Sprite& sprite, const Rect& rect, Color color) {
    // Without a sprite the quad goes out with a null texture and zero uvs.
    const Quad uvs = sprite ? Corners(sprite.Info()->uvBottomLeft, sprite.Info()->uvTopRight) : Quad{};
    AddQuad(TextureOf(sprite), CornersOf(rect), uvs, color);
}

void DrawList::AddSliced(const Sprite& sprite, const Rect& rect, Color color, float borderScale) {
    if (!sprite.HasBorders()) return AddSprite(sprite, rect, color);
    const auto [left, bottom, right, top] = sprite.Borders();
    const Vec2 size = rect.Size();
    // One scale for both axes keeps round corners round.
    if (left + right > 0) borderScale = std::min(borderScale, size.x / (left + right));
    if (bottom + top > 0) borderScale = std::min(borderScale, size.y / (bottom + top));

    const SliceStops x(rect.min.x, rect.max.x, sprite.Size().x, left, right, borderScale);
    const SliceStops y(rect.min.y, rect.max.y, sprite.Size().y, bottom, top, borderScale);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const Vec2 min{x.positions[column], y.positions[row]};
            const Vec2 max{x.positions[column + 1], y.positions[row + 1]};
            // Cells between borders that meet, or along a border of width 0, have no area.
            if (min.x >= max.x || min.y >= max.y) continue;
            AddQuad(TextureOf(sprite), Corners(min, max),
                    Corners(TexturePoint(sprite, {x.uvs[column], y.uvs[row]}),
                            TexturePoint(sprite, {x.uvs[column + 1], y.uvs[row + 1]})),
                    color);
        }
    }
}

void DrawList::AddMesh(const Sprite& sprite, std::span<const MeshVertex> vertices, std::span<const int> triangles) {
    // One or two indices left over at the end are ignored. The others must lie within `vertices`,
    // as nothing checks them.
    for (std::size_t first = 0; first + 3 <= triangles.size(); first += 3) {
        std::array<Vertex, 3> triangle;
        for (std::size_t i = 0; i < 3; ++i) {
            const MeshVertex& vertex = vertices[triangles[first + i]];
            triangle[i] = {_transform.Apply(vertex.position), TexturePoint(sprite, vertex.uv),
                           Pack(vertex.color, _alpha)};
        }
        AddPolygon(TextureOf(sprite), triangle);
    }
}

void DrawList::AddQuad(const Texture* texture, const Quad& corners, const Quad& uvs, Color color) {
    const auto packed = Pack(color, _alpha);
    if (packed[3] == 0) return;
    std::array<Vertex, 4> quad;
    for (int i = 0; i < 4; ++i) quad[i] = {_transform.Apply(corners[i]), uvs[i], packed};
    AddPolygon(texture, quad);
}

void DrawList::AddPolygon(const Texture* texture, std::span<const Vertex> polygon) {
    Rect bounds{polygon[0].position, polygon[0].position};
    for (const Vertex& vertex : polygon) {
        // One infinite or NaN coordinate drops the whole polygon, before it can spoil the bounds
        // and the cuts.
        if (!std::isfinite(vertex.position.x + vertex.position.y)) return;
        Include(bounds, vertex.position);
    }
    const Rect& clip = _clips.back();
    const Rect visible = bounds.Intersection(clip);
    if (visible.IsEmpty()) return;
    // The intersection differs from the bounds only if some part lies beyond the clip.
    const bool crossesClip = visible != bounds;
    const bool meetsMask = std::ranges::any_of(_maskBounds, [&](const Rect& mask) { return mask.Overlaps(visible); });
    if (!meetsMask && _insideMasks) return;
    // The common case goes out uncut, without copying the polygon.
    if (!crossesClip && !meetsMask) return Emit(texture, polygon);

    const Polygon whole(polygon.begin(), polygon.end());
    AddMasked(texture, crossesClip ? Cut(whole, CornersOf(clip)) : whole, visible);
}

void DrawList::AddMasked(const Texture* texture, std::vector<Vertex> polygon, const Rect& bounds) {
    // Each mask cuts only what the ones before it left, so overlapping masks draw nothing twice.
    std::vector<Polygon> outside{std::move(polygon)};
    for (std::size_t i = 0; i < _masks.size(); ++i) {
        if (!_maskBounds[i].Overlaps(bounds)) continue;
        const Outline& mask = _masks[i];
        // Takes the pieces out and leaves the list empty, for Cut to fill with what this mask does
        // not cover.
        for (const Polygon& piece : std::exchange(outside, {})) {
            const Polygon inside = Cut(piece, mask, &outside);
            if (_insideMasks) Emit(texture, inside);
        }
    }
    if (_insideMasks) return;
    for (const Polygon& piece : outside) Emit(texture, piece);
}

void DrawList::Emit(const Texture* texture, std::span<const Vertex> polygon) {
    // Returning before a batch is opened keeps empty batches out of the list, which DrawCalls
    // relies on.
    if (polygon.size() < 3) return;
    if (_batches.empty() || _batches.back().texture != texture || _batches.back().blend != _blend) {
        _batches.push_back({texture, _blend, _indices.size(), 0});
    }
    const int first = static_cast<int>(_vertices.size());
    for (const Vertex& vertex : polygon) _vertices.push_back(vertex);
    // A fan around the first vertex, which fits convex polygons only: five vertices give 0 1 2, 0
    // 2 3 and 0 3 4. The last index is thus the highest so far.
    for (int last = first + 2; last < static_cast<int>(_vertices.size()); ++last) {
        for (const int index : {first, last - 1, last}) _indices.push_back(index);
    }
    _batches.back().indexCount = _indices.size() - _batches.back().firstIndex;
}

}  // namespace yumbo
