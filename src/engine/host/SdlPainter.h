// Paints draw lists with an SDL renderer, one call for each batch. Textures are uploaded when first
// drawn and let go when they have long been out of sight.
#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/gfx/DrawList.h"
#include "engine/gfx/Texture.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace yumbo {

class SdlPainter {
public:
    // The renderer must outlive the painter.
    explicit SdlPainter(SDL_Renderer& renderer) : _renderer(renderer) {}

    // Clears the whole target, then paints the list with its top left corner at a pixel.
    void Paint(const DrawList& list, Color background, Vec2 topLeft = {});

    // For when the graphics device has lost its textures.
    void ForgetTextures() { _uploads.clear(); }

private:
    struct TextureDeleter {
        void operator()(SDL_Texture* texture) const;
    };
    struct Upload {
        std::unique_ptr<SDL_Texture, TextureDeleter> handle;
        int revision = 0;
        std::int64_t lastFrame = 0;
    };

    SDL_Texture* HandleOf(const Texture& texture);
    SDL_Texture* Create(const Bitmap& bitmap);

    SDL_Renderer& _renderer;
    std::unordered_map<const Texture*, Upload> _uploads;
    std::vector<Vec2> _positions;
    ArtScale _scale = ArtScale::Half;
    std::int64_t _frame = 0;
};

}  // namespace yumbo
