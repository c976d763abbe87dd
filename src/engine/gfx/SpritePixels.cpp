/*
 * Cuts a sprite out of its full-size atlas by turning its texture coordinates back into pixels.
 */
#include "engine/gfx/SpritePixels.h"

#include "engine/gfx/SpriteCatalog.h"

namespace yumbo {

std::optional<Bitmap> SpritePixels(std::string_view name) {
    const SpriteInfo* sprite = SpriteCatalog::Baked().Find(name);
    if (!sprite) return std::nullopt;
    const Bitmap atlas = sprite->texture->Load(ArtScale::Full);
    const glm::ivec2 size = sprite->size;
    if (atlas.width < size.x) return std::nullopt;

    // The product can fall just short of a whole pixel, and truncating would then pick the one
    // before.
    const int left = std::lround(sprite->uvBottomLeft.x * atlas.width);
    const int top = std::lround(sprite->uvTopRight.y * atlas.height);
    Bitmap pixels(size.x, size.y);
    for (int y = 0; y < size.y; ++y) std::copy_n(&atlas.At(left, top + y), size.x, &pixels.At(0, y));
    return pixels;
}

}  // namespace yumbo
