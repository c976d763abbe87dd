/*
 * Fills triangles row by row, with colours as floats from 0 to 255 and tints from 0 to 1. The
 * texture is looked up once a batch, triangles are cut into rows at pixel centres, and each row is
 * blended with what the bitmap already holds, so batches must be painted in list order.
 */
#include "engine/gfx/SoftwarePainter.h"

#include <algorithm>
#include <cmath>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace yumbo {
namespace {

using Vertex = DrawList::Vertex;

glm::vec4 Unpack(const Bitmap::Pixel& pixel) { return {pixel[0], pixel[1], pixel[2], pixel[3]}; }

// Adding a half before the cast rounds to the nearest: 127.6 becomes 128. The clamp catches
// additive sums that pass 255.
Bitmap::Pixel Opaque(glm::vec3 color) {
    const glm::vec3 rounded = glm::clamp(color + 0.5f, 0.f, 255.f);
    return {static_cast<std::uint8_t>(rounded.r), static_cast<std::uint8_t>(rounded.g),
            static_cast<std::uint8_t>(rounded.b), 255};
}

glm::vec4 Sample(const Bitmap& texture, glm::vec2 uv) {
    const float x = std::clamp(uv.x * texture.width - 0.5f, 0.f, texture.width - 1.f);
    const float y = std::clamp(uv.y * texture.height - 0.5f, 0.f, texture.height - 1.f);
    const int left = static_cast<int>(x);
    const int top = static_cast<int>(y);
    const int right = std::min(left + 1, texture.width - 1);
    const int bottom = std::min(top + 1, texture.height - 1);
    return glm::mix(glm::mix(Unpack(texture.At(left, top)), Unpack(texture.At(right, top)), x - left),
                    glm::mix(Unpack(texture.At(left, bottom)), Unpack(texture.At(right, bottom)), x - left), y - top);
}

// The first pixel whose centre is at or beyond a coordinate. Two triangles that share an edge thus share no pixel.
int FirstPixel(float coordinate, int limit) {
    // Edges at 2.5 and 5.5 give 2 and 5, so pixels 2, 3 and 4 are filled.
    return std::clamp(static_cast<int>(std::ceil(coordinate - 0.5f)), 0, limit);
}

struct EdgePoint {
    // The two heights must differ. The caller picks edges that start at or below the row's centre
    // and end above it, so a flat edge is never asked for.
    EdgePoint(const Vertex& low, const Vertex& high, float y) {
        const float t = (y - low.position.y) / (high.position.y - low.position.y);
        x = low.position.x + (high.position.x - low.position.x) * t;
        uv = glm::mix(low.uv, high.uv, t);
        tint = glm::mix(Unpack(low.color), Unpack(high.color), t) / 255.f;
    }

    float x;
    glm::vec2 uv;
    glm::vec4 tint;
};

void FillSpan(std::span<Bitmap::Pixel> row, EdgePoint left, EdgePoint right, const Bitmap* texture, Blend blend) {
    // The long edge is passed first and may lie on either side.
    if (left.x > right.x) std::swap(left, right);
    const int width = static_cast<int>(row.size());
    for (int x = FirstPixel(left.x, width), end = FirstPixel(right.x, width); x < end; ++x) {
        // Edges that coincide leave the loop empty, so the width is not zero here.
        const float t = (x + 0.5f - left.x) / (right.x - left.x);
        const glm::vec4 texel = texture ? Sample(*texture, glm::mix(left.uv, right.uv, t)) : glm::vec4(255);
        const glm::vec4 source = texel * glm::mix(left.tint, right.tint, t);
        const float alpha = source.a / 255;
        row[x] = Opaque(source * alpha + Unpack(row[x]) * (blend == Blend::Additive ? 1 : 1 - alpha));
    }
}

void FillTriangle(Bitmap& target, std::array<Vertex, 3> corners, const Bitmap* texture, Blend blend) {
    std::ranges::sort(corners, {}, [](const Vertex& vertex) { return vertex.position.y; });
    const auto& [low, middle, high] = corners;
    const int end = FirstPixel(high.position.y, target.height);
    for (int row = FirstPixel(low.position.y, target.height); row < end; ++row) {
        const float y = row + 0.5f;
        // The list counts y upwards and the bitmap's rows run down, so row 0 is the bitmap's last.
        FillSpan(std::span(&target.At(0, target.height - 1 - row), target.width), EdgePoint(low, high, y),
                 y < middle.position.y ? EdgePoint(low, middle, y) : EdgePoint(middle, high, y), texture, blend);
    }
}

}  // namespace

Bitmap SoftwarePainter::Paint(const DrawList& list, Color background) {
    const Vec2 size = list.ScreenSize();
    Bitmap target(std::max(1, static_cast<int>(size.x)), std::max(1, static_cast<int>(size.y)),
                  Opaque(glm::vec3(background.r, background.g, background.b) * 255.f));
    const auto vertex = [&](std::size_t index) { return list.Vertices()[list.Indices()[index]]; };
    for (const DrawList::Batch& batch : list.Batches()) {
        const Bitmap* texture = PixelsOf(batch.texture, ArtScaleForScreen(size.x));
        for (std::size_t i = batch.firstIndex; i < batch.firstIndex + batch.indexCount; i += 3) {
            FillTriangle(target, {vertex(i), vertex(i + 1), vertex(i + 2)}, texture, batch.blend);
        }
    }
    return target;
}

const Bitmap* SoftwarePainter::PixelsOf(const Texture* texture, ArtScale scale) {
    if (!texture) return nullptr;
    if (!texture->IsBaked()) return &texture->Pixels();
    const auto [entry, isNew] = _loaded.try_emplace({texture, scale});
    if (isNew) entry->second = texture->Load(scale);
    // Entries of a map stay put as it grows, so the pointer outlasts later loads.
    return &entry->second;
}

}  // namespace yumbo
