#include "engine/host/SdlPainter.h"

#include <SDL.h>

#include "engine/core/Log.h"

namespace yumbo {
namespace {

constexpr std::int64_t kFramesKeptUnused = 5 * 60 * 60;

}  // namespace

void SdlPainter::TextureDeleter::operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }

void SdlPainter::Paint(const DrawList& list, Color background, Vec2 topLeft) {
    ++_frame;
    if (const ArtScale scale = ArtScaleForScreen(list.ScreenSize().x); scale != _scale) {
        _scale = scale;
        ForgetTextures();
    }
    std::erase_if(_uploads, [this](const auto& entry) { return _frame - entry.second.lastFrame > kFramesKeptUnused; });

    SDL_SetRenderDrawColor(&_renderer, background.r * 255, background.g * 255, background.b * 255, SDL_ALPHA_OPAQUE);
    SDL_RenderClear(&_renderer);

    const auto& vertices = list.Vertices();
    const float bottom = topLeft.y + list.ScreenSize().y;
    _positions.clear();
    for (const auto& vertex : vertices)
        _positions.push_back({topLeft.x + vertex.position.x, bottom - vertex.position.y});

    for (const DrawList::Batch& batch : list.Batches()) {
        const SDL_BlendMode mode = batch.blend == Blend::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
        SDL_Texture* handle = batch.texture ? HandleOf(*batch.texture) : nullptr;
        if (handle) {
            SDL_SetTextureBlendMode(handle, mode);
        } else {
            SDL_SetRenderDrawBlendMode(&_renderer, mode);
        }
        // SDL checks every vertex that it is told of, so tell it of none beyond this batch.
        const int* indices = list.Indices().data() + batch.firstIndex;
        const int vertexCount = indices[batch.indexCount - 1] + 1;
        constexpr int kStride = sizeof(DrawList::Vertex);
        SDL_RenderGeometryRaw(&_renderer, handle, &_positions[0].x, sizeof(Vec2),
                              reinterpret_cast<const SDL_Color*>(vertices[0].color.data()), kStride, &vertices[0].uv.x,
                              kStride, vertexCount, indices, static_cast<int>(batch.indexCount), sizeof(int));
    }
}

SDL_Texture* SdlPainter::HandleOf(const Texture& texture) {
    const auto [entry, isNew] = _uploads.try_emplace(&texture);
    Upload& upload = entry->second;
    if (isNew) {
        upload.handle.reset(texture.IsBaked() ? Create(texture.Load(_scale)) : Create(texture.Pixels()));
    } else if (upload.revision != texture.Revision()) {
        const Bitmap& bitmap = texture.Pixels();
        const Texture::Rows rows = texture.RowsChangedSince(upload.revision);
        const SDL_Rect area{0, rows.first, bitmap.width, rows.count};
        SDL_UpdateTexture(upload.handle.get(), &area, &bitmap.At(0, rows.first), bitmap.BytesPerRow());
    }
    upload.revision = texture.Revision();
    upload.lastFrame = _frame;
    return upload.handle.get();
}

SDL_Texture* SdlPainter::Create(const Bitmap& bitmap) {
    SDL_Texture* handle =
        SDL_CreateTexture(&_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, bitmap.width, bitmap.height);
    if (!handle) {
        Log::Error("Cannot make a texture of {} by {}: {}", bitmap.width, bitmap.height, SDL_GetError());
        return nullptr;
    }
    SDL_UpdateTexture(handle, nullptr, bitmap.pixels.data(), bitmap.BytesPerRow());
    SDL_SetTextureScaleMode(handle, SDL_ScaleModeLinear);
    return handle;
}

}  // namespace yumbo
