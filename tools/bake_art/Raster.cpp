/*
 * Draws SVG text through librsvg and Cairo into a block of 32-bit pixels, and offers the steps
 * that an atlas needs: pasting with a margin, halving and saving. Colours stay premultiplied by
 * alpha until WritePng, which divides it out again because PNG stores straight colour. Reads
 * through At are clamped to the picture, whereas writes are not checked.
 */
#include "Raster.h"

#include <algorithm>
#include <stdexcept>

#include <librsvg/rsvg.h>
#include <png.h>

namespace yumbo::art {
namespace {

constexpr std::uint32_t Channel(std::uint32_t pixel, int shift) { return pixel >> shift & 0xFF; }
constexpr std::uint32_t Alpha(std::uint32_t pixel) { return pixel >> 24; }

// Takes over the error: the message is copied before the error is freed.
[[noreturn]] void Fail(const Drawing& drawing, GError* error) {
    const std::string message = drawing.name + ": " + error->message;
    g_error_free(error);
    throw std::runtime_error(message);
}

}  // namespace

// Parses the SVG anew on each call. The viewport keeps the drawing's own size and the painter does
// the scaling, so shapes are drawn sharply at the final size. The clip stops anything that reaches
// outside the drawing's box from spilling into its surroundings.
void Render(const Drawing& drawing, cairo_t* painter, double left, double top, double scale) {
    GError* error = nullptr;
    const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> handle(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(drawing.svg.data()), drawing.svg.size(), &error),
        g_object_unref);
    if (!handle) Fail(drawing, error);

    const RsvgRectangle viewport{0, 0, static_cast<double>(drawing.width), static_cast<double>(drawing.height)};
    cairo_save(painter);
    cairo_translate(painter, left, top);
    cairo_scale(painter, scale, scale);
    cairo_rectangle(painter, 0, 0, viewport.width, viewport.height);
    cairo_clip(painter);
    if (!rsvg_handle_render_document(handle.get(), painter, &viewport, &error)) Fail(drawing, error);
    cairo_restore(painter);
}

// The pixels start at zero, which is fully transparent.
Raster::Raster(int width, int height) : _width(width), _height(height), _pixels(width * height) {}

Raster::Raster(const Drawing& drawing) : Raster(drawing.width, drawing.height) {
    Render(drawing, Paint().get(), 0, 0, 1);
}

// The surface draws straight into `_pixels` without a copy. The context holds its own reference to
// the surface, so ours can be dropped at once and the painter alone keeps it alive.
Raster::Painter Raster::Paint() {
    cairo_surface_t* surface = cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(_pixels.data()),
                                                                   CAIRO_FORMAT_ARGB32, _width, _height, _width * 4);
    Painter painter(cairo_create(surface), cairo_destroy);
    cairo_surface_destroy(surface);
    return painter;
}

std::uint32_t Raster::At(int x, int y) const {
    return _pixels[std::clamp(y, 0, _height - 1) * _width + std::clamp(x, 0, _width - 1)];
}

// An odd side is filled up by one repeated pixel, so that Halved never mixes the last column or
// row with foreign pixels. With left 8, width 5 and margin 4, columns 4 to 17 are written. The
// caller must leave room for the margin on all sides.
void Raster::Paste(const Raster& picture, int left, int top, int margin) {
    const int right = left + picture._width + picture._width % 2 + margin;
    const int bottom = top + picture._height + picture._height % 2 + margin;
    for (int y = top - margin; y < bottom; ++y) {
        for (int x = left - margin; x < right; ++x) _pixels[y * _width + x] = picture.At(x - left, y - top);
    }
}

// Averages blocks of two by two pixels. Premultiplied values can be averaged as they are, since
// clear pixels carry no colour. An odd last column or row is dropped.
Raster Raster::Halved() const {
    Raster half(_width / 2, _height / 2);
    for (int y = 0; y < half._height; ++y) {
        for (int x = 0; x < half._width; ++x) {
            const std::uint32_t block[] = {At(2 * x, 2 * y), At(2 * x + 1, 2 * y), At(2 * x, 2 * y + 1),
                                           At(2 * x + 1, 2 * y + 1)};
            for (const int shift : {0, 8, 16, 24}) {
                // Starting at 2 rounds to nearest: 255, 255, 0 and 0 sum to 512 and give 128. Four
                // times 255 still gives 255, so no channel runs into the next.
                std::uint32_t sum = 2;
                for (const std::uint32_t pixel : block) sum += Channel(pixel, shift);
                half._pixels[y * half._width + x] |= sum / 4 << shift;
            }
        }
    }
    return half;
}

std::uint32_t Raster::VisibleNeighbour(int x, int y) const {
    // Alpha is the top byte, so the greatest pixel is the most opaque.
    std::uint32_t best = 0;
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) best = std::max(best, At(x + dx, y + dy));
    }
    return best;
}

void Raster::WritePng(const std::filesystem::path& path) const {
    std::vector<std::uint8_t> rgba(_pixels.size() * 4);
    std::uint8_t* out = rgba.data();
    for (int y = 0; y < _height; ++y) {
        for (int x = 0; x < _width; ++x, out += 4) {
            // A clear pixel borrows the colour beside it, or filtering would give every shape a dark fringe.
            const std::uint32_t pixel = _pixels[y * _width + x];
            const std::uint32_t color = Alpha(pixel) > 0 ? pixel : VisibleNeighbour(x, y);
            // With nothing visible around it either, the pixel stays zero; the loop header still
            // moves `out` on.
            if (Alpha(color) == 0) continue;
            // The shifts 16, 8 and 0 pick red, green and blue. A channel of 64 under alpha 128
            // becomes 127.
            for (int i = 0; i < 3; ++i) out[i] = std::min(255u, Channel(color, 16 - 8 * i) * 255 / Alpha(color));
            // The alpha comes from the pixel itself, so one with a borrowed colour stays
            // invisible.
            out[3] = Alpha(pixel);
        }
    }

    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = _width;
    image.height = _height;
    image.format = PNG_FORMAT_RGBA;
    image.flags = PNG_IMAGE_FLAG_FAST;
    if (!png_image_write_to_file(&image, path.c_str(), 0, rgba.data(), 0, nullptr)) {
        throw std::runtime_error("cannot write " + path.string() + ": " + image.message);
    }
}

}  // namespace yumbo::art
