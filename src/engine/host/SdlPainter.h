// Paints draw lists with an SDL renderer, in as few calls as will do. Textures are uploaded when first drawn, and those
// longest out of sight are let go to make room.
#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/gfx/DrawCalls.h"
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
        std::size_t bytes = 0;
        int revision = 0;
        std::int64_t lastFrame = 0;
    };

    void UploadMissing();
    SDL_Texture* HandleOf(const Texture& texture);
    Upload Create(const Bitmap& bitmap);
    void MakeRoomFor(std::size_t bytes);

    SDL_Renderer& _renderer;
    std::unordered_map<const Texture*, Upload> _uploads;
    DrawCalls _calls;
    std::vector<Vec2> _positions;
    ArtScale _scale = ArtScale::Half;
    std::int64_t _frame = 0;
};

}  // namespace yumbo
