// One frame as plain triangles, in drawing order, grouped into as few batches as the textures allow.
// Screen space is in pixels from the bottom left of the play area, y up. Shapes are given in local
// space and pass through the current transform. Clipping and masking cut the triangles here, so
// they never split a batch.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/Math.h"
#include "engine/gfx/Sprite.h"

namespace yumbo {

class Texture;

enum class Blend { Alpha, Additive };

// Corners run bottom left, top left, top right, bottom right.
using Quad = std::array<Vec2, 4>;
Quad CornersOf(const Rect& rect);

struct MeshVertex {
    Vec2 position;
    Vec2 uv;  // (0, 0) is the sprite's bottom left and (1, 1) its top right
    Color color;
};

class DrawList {
public:
    struct Vertex {
        Vec2 position;
        Vec2 uv;
        std::array<std::uint8_t, 4> color;
    };
    struct Batch {
        const Texture* texture;  // null for plain colour
        Blend blend;
        std::size_t firstIndex;
        std::size_t indexCount;
    };
    // A convex outline in screen space.
    using Outline = std::vector<Vec2>;

    // Empties the list for a new frame and resets all state.
    void Begin(Vec2 screenSize);
    Vec2 ScreenSize() const { return _screenSize; }

    const Affine& Transform() const { return _transform; }
    void SetTransform(const Affine& localToScreen) { _transform = localToScreen; }
    // Multiplies the alpha of all that follows.
    float Alpha() const { return _alpha; }
    void SetAlpha(float alpha) { _alpha = alpha; }
    void SetBlend(Blend blend) { _blend = blend; }

    // Narrows drawing to the screen bounds of a local rectangle until the matching `PopClip`.
    void PushClip(const Rect& rect);
    void PopClip();

    // Until `ClearMasks`, draws only inside or only outside the outlines, which must live that long.
    void SetMasks(std::span<const Outline> outlines, bool inside);
    void ClearMasks() { SetMasks({}, false); }

    // An empty sprite draws plain colour.
    void AddSprite(const Sprite& sprite, const Rect& rect, Color color);
    // Keeps the sprite's borders at `borderScale` local units a pixel, or smaller where they would not fit.
    void AddSliced(const Sprite& sprite, const Rect& rect, Color color, float borderScale = 1);
    void AddMesh(const Sprite& sprite, std::span<const MeshVertex> vertices, std::span<const int> triangles);
    void AddRect(const Rect& rect, Color color) { AddSprite({}, rect, color); }
    // `uvs` are coordinates in the texture, from its top left.
    void AddQuad(const Texture* texture, const Quad& corners, const Quad& uvs, Color color);

    const std::vector<Vertex>& Vertices() const { return _vertices; }
    const std::vector<int>& Indices() const { return _indices; }
    // One draw call each.
    const std::vector<Batch>& Batches() const { return _batches; }

private:
    void AddPolygon(const Texture* texture, std::span<const Vertex> polygon);
    void AddMasked(const Texture* texture, std::vector<Vertex> polygon, const Rect& bounds);
    void Emit(const Texture* texture, std::span<const Vertex> polygon);

    std::vector<Vertex> _vertices;
    std::vector<int> _indices;
    std::vector<Batch> _batches;

    Vec2 _screenSize{};
    Affine _transform;
    float _alpha = 1;
    Blend _blend = Blend::Alpha;
    std::vector<Rect> _clips{1};
    std::span<const Outline> _masks;
    // One for each outline: most shapes meet none of them, and are spared the cutting.
    std::vector<Rect> _maskBounds;
    bool _insideMasks = false;
};

}  // namespace yumbo
