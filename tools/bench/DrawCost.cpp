/*
 * Times the same picture drawn in two ways, once by the engine and once by a plain SDL loop, and
 * gives the median of each. In every turn the engine's frame comes first, because its draw list is
 * what BareLoop copies and then draws. Both share one renderer and end in FinishFrame, so the cost
 * of waiting for the driver falls on both sides.
 */
#include "bench/DrawCost.h"

#include <map>
#include <memory>

#include <SDL.h>

#include "bench/Clocks.h"
#include "bench/Report.h"
#include "engine/gfx/FrameBuilder.h"
#include "engine/host/SdlPainter.h"
#include "engine/host/Window.h"

namespace yumbo::bench {
namespace {

constexpr int kFrames = 250;

class BareLoop {
public:
    explicit BareLoop(SDL_Renderer& renderer) : _renderer(renderer) {}

    // The preparation, which is not timed.
    void Copy(const DrawList& list) {
        _calls.Plan(list);
        _scale = ArtScaleForScreen(list.ScreenSize().x);
        _vertices.clear();
        for (const auto& [position, uv, color] : list.Vertices()) {
            // The list measures y from the bottom and SDL from the top: on a screen 960 high, a y
            // of 200 becomes 760.
            _vertices.push_back({{position.x, list.ScreenSize().y - position.y},
                                 {color[0], color[1], color[2], color[3]},
                                 {uv.x, uv.y}});
        }
        for (const DrawList::Batch& batch : list.Batches()) {
            // Keyed by the texture's address and uploaded once, so later frames find it here and
            // Draw can look it up without a check.
            if (batch.texture && !_textures.contains(batch.texture)) Upload(*batch.texture);
        }
    }

    void Draw() {
        SDL_RenderClear(&_renderer);
        for (const DrawList::Batch& batch : _calls.Batches()) {
            SDL_Texture* texture = batch.texture ? _textures.at(batch.texture).get() : nullptr;
            const SDL_BlendMode mode = batch.blend == Blend::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
            texture ? SDL_SetTextureBlendMode(texture, mode) : SDL_SetRenderDrawBlendMode(&_renderer, mode);
            const int* indices = &_calls.Indices()[batch.firstIndex];
            // The vertex count is taken from the batch's last index, which must therefore be its
            // highest: indices ending in 4, 6, 7 give 8 vertices. SDL refuses indices beyond the
            // count.
            SDL_RenderGeometry(&_renderer, texture, _vertices.data(), indices[batch.indexCount - 1] + 1, indices,
                               static_cast<int>(batch.indexCount));
        }
    }

private:
    using TextureHandle = std::unique_ptr<SDL_Texture, decltype(&SDL_DestroyTexture)>;

    void Upload(const Texture& texture) {
        const Bitmap bitmap = texture.IsBaked() ? texture.Load(_scale) : texture.Pixels();
        SDL_Texture* handle = SDL_CreateTexture(&_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                                bitmap.width, bitmap.height);
        SDL_UpdateTexture(handle, nullptr, bitmap.pixels.data(), bitmap.BytesPerRow());
        SDL_SetTextureScaleMode(handle, SDL_ScaleModeLinear);
        _textures.emplace(&texture, TextureHandle(handle, SDL_DestroyTexture));
    }

    SDL_Renderer& _renderer;
    DrawCalls _calls;
    ArtScale _scale = ArtScale::Half;
    std::vector<SDL_Vertex> _vertices;
    std::map<const Texture*, TextureHandle> _textures;
};

// Wall time, since much of the drawing may happen outside the calling thread.
double TimeFrame(SDL_Renderer& renderer, const auto& draw) {
    const double start = WallTime();
    draw();
    FinishFrame(renderer);
    return WallTime() - start;
}

}  // namespace

void FinishFrame(SDL_Renderer& renderer) {
    // Reading a pixel back waits for the driver.
    const SDL_Rect corner{0, 0, 1, 1};
    Uint32 pixel = 0;
    // Comes before presenting, after which SDL no longer vouches for what the back buffer holds.
    SDL_RenderReadPixels(&renderer, &corner, SDL_PIXELFORMAT_RGBA32, &pixel, sizeof pixel);
    SDL_RenderPresent(&renderer);
}

DrawCost MeasureDrawCost(Window& window, const std::function<void()>& step) {
    SDL_Renderer& renderer = window.NativeRenderer();
    // With vertical sync on, presenting would wait for the display and both medians would approach
    // its refresh interval.
    SDL_RenderSetVSync(&renderer, 0);
    FrameBuilder frame;
    SdlPainter painter(renderer);
    BareLoop bare(renderer);

    // The two take turns, so that whatever else the machine does falls on both alike.
    std::vector<double> engineTimes;
    std::vector<double> bareTimes;
    for (int i = 0; i < kFrames; ++i) {
        // Carries the list out of the timed lambda. It is copied before the next Build.
        const DrawList* list = nullptr;
        engineTimes.push_back(TimeFrame(renderer, [&] {
            step();
            list = &frame.Build();
            painter.Paint(*list, FrameBuilder::Background());
        }));
        bare.Copy(*list);
        bareTimes.push_back(TimeFrame(renderer, [&] { bare.Draw(); }));
    }
    return {Median(engineTimes), Median(bareTimes)};
}

}  // namespace yumbo::bench
