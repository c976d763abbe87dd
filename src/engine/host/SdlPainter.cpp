/*
 * Paints a draw list in one pass: Paint plans the batches, uploads the textures that they lack,
 * then issues one SDL call for each batch. The uploads, keyed by texture address, last from frame
 * to frame. The frame counter ties the steps together: it is raised first, stamped on each upload
 * in use, and read by MakeRoomFor to tell what may be let go.
 */
#include "engine/host/SdlPainter.h"

#include <algorithm>
#include <future>
#include <map>

#include <SDL.h>

#include "engine/core/Log.h"

namespace yumbo {
namespace {

// Enough to go between the home page and a level without reading anything again.
std::size_t TextureBudget(ArtScale scale) {
    // 30 MiB. Full-size art has twice the width and height, so it gets four times as much, 120
    // MiB.
    constexpr std::size_t kAtHalfScale = 30 << 20;
    return scale == ArtScale::Half ? kAtHalfScale : 4 * kAtHalfScale;
}

}  // namespace

void SdlPainter::TextureDeleter::operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }

void SdlPainter::Paint(const DrawList& list, Color background, Vec2 topLeft) {
    ++_frame;
    // Baked uploads hold pixels of the old scale, so a change of scale drops them and they are
    // read again.
    if (const ArtScale scale = ArtScaleForScreen(list.ScreenSize().x); scale != _scale) {
        _scale = scale;
        ForgetTextures();
    }

    SDL_SetRenderDrawColor(&_renderer, background.r * 255, background.g * 255, background.b * 255, SDL_ALPHA_OPAQUE);
    SDL_RenderClear(&_renderer);

    const auto& vertices = list.Vertices();
    const float bottom = topLeft.y + list.ScreenSize().y;
    _positions.clear();
    // SDL counts y downwards and the list counts it upwards: with the top at 10 and a height of
    // 100, y 30 lands at 10 + 100 - 30 = 80.
    for (const auto& vertex : vertices)
        _positions.push_back({topLeft.x + vertex.position.x, bottom - vertex.position.y});

    _calls.Plan(list);
    // Has to run before the loop, because HandleOf expects an entry for each texture it is given.
    UploadMissing();
    for (const DrawList::Batch& batch : _calls.Batches()) {
        const SDL_BlendMode mode = batch.blend == Blend::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
        SDL_Texture* handle = batch.texture ? HandleOf(*batch.texture) : nullptr;
        if (handle) {
            SDL_SetTextureBlendMode(handle, mode);
        } else {
            // Without a texture SDL takes the blend mode from the renderer instead.
            SDL_SetRenderDrawBlendMode(&_renderer, mode);
        }
        // SDL checks every vertex that it is told of, so tell it of none beyond this batch.
        const int* indices = _calls.Indices().data() + batch.firstIndex;
        // Relies on a batch having indices and on its last one being the highest: a last index of
        // 7 means 8 vertices.
        const int vertexCount = indices[batch.indexCount - 1] + 1;
        constexpr int kStride = sizeof(DrawList::Vertex);
        SDL_RenderGeometryRaw(&_renderer, handle, &_positions[0].x, sizeof(Vec2),
                              reinterpret_cast<const SDL_Color*>(vertices[0].color.data()), kStride, &vertices[0].uv.x,
                              kStride, vertexCount, indices, static_cast<int>(batch.indexCount), sizeof(int));
    }
}

// A new scene brings several atlases at once, so they are decoded side by side.
void SdlPainter::UploadMissing() {
    // The first loop stamps all uploads that this frame reuses before the second creates any, so
    // making room cannot evict them.
    std::map<const Texture*, std::future<Bitmap>> missing;
    for (const DrawList::Batch& batch : _calls.Batches()) {
        const Texture* texture = batch.texture;
        if (const auto found = _uploads.find(texture); found != _uploads.end()) {
            found->second.lastFrame = _frame;
        } else if (texture && !missing.contains(texture)) {
            auto& decoding = missing[texture];
            if (texture->IsBaked()) decoding = std::async(std::launch::async, &Texture::Load, texture, _scale);
        }
    }
    for (auto& [texture, decoding] : missing) {
        // Only decoding runs on other threads; the renderer is used from this one. A bitmap
        // texture has no valid future and is copied from its pixels.
        Upload upload = decoding.valid() ? Create(decoding.get()) : Create(texture->Pixels());
        upload.revision = texture->Revision();
        _uploads.emplace(texture, std::move(upload));
    }
}

SDL_Texture* SdlPainter::HandleOf(const Texture& texture) {
    Upload& upload = _uploads.at(&texture);
    if (upload.revision != texture.Revision()) {
        const Bitmap& bitmap = texture.Pixels();
        const Texture::Rows rows = texture.RowsChangedSince(upload.revision);
        const SDL_Rect area{0, rows.first, bitmap.width, rows.count};
        // The data starts at the first changed row, while the pitch remains that of a whole bitmap
        // row.
        SDL_UpdateTexture(upload.handle.get(), &area, &bitmap.At(0, rows.first), bitmap.BytesPerRow());
    }
    upload.revision = texture.Revision();
    return upload.handle.get();
}

SdlPainter::Upload SdlPainter::Create(const Bitmap& bitmap) {
    const std::size_t bytes = bitmap.pixels.size() * sizeof(Bitmap::Pixel);
    MakeRoomFor(bytes);
    SDL_Texture* handle =
        SDL_CreateTexture(&_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, bitmap.width, bitmap.height);
    if (!handle) {
        Log::Error("Cannot make a texture of {} by {}: {}", bitmap.width, bitmap.height, SDL_GetError());
        // The entry is stored even without a handle, so the failure is not retried and logged in
        // each frame.
        return {.lastFrame = _frame};
    }
    SDL_UpdateTexture(handle, nullptr, bitmap.pixels.data(), bitmap.BytesPerRow());
    SDL_SetTextureScaleMode(handle, SDL_ScaleModeLinear);
    return {.handle = {handle, {}}, .bytes = bytes, .lastFrame = _frame};
}

// What this frame shows stays, whatever the budget.
void SdlPainter::MakeRoomFor(std::size_t bytes) {
    // From here on, bytes is the total with the new texture included: 10 MiB on top of 25 exceeds
    // 30, and dropping an old 8 leaves 27.
    for (const auto& [texture, upload] : _uploads) bytes += upload.bytes;
    while (bytes > TextureBudget(_scale)) {
        const auto oldest =
            std::ranges::min_element(_uploads, {}, [](const auto& entry) { return entry.second.lastFrame; });
        // If even the oldest was stamped in this frame, so were all the others, and the budget is
        // exceeded instead.
        if (oldest == _uploads.end() || oldest->second.lastFrame == _frame) return;
        bytes -= oldest->second.bytes;
        _uploads.erase(oldest);
    }
}

}  // namespace yumbo
