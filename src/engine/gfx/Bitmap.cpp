/*
 * Moves bitmaps to and from PNG files through libpng's simplified interface, which converts to and
 * from the RGBA layout of Bitmap.
 */
#include "engine/gfx/Bitmap.h"

#include <stdexcept>

#include <fmt/format.h>
#include <png.h>

namespace yumbo {

Bitmap Bitmap::ReadPng(const std::filesystem::path& path) {
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    if (png_image_begin_read_from_file(&png, path.c_str())) {
        png.format = PNG_FORMAT_RGBA;
        // The size is known only once the header has been read, and the pixels must be allocated
        // before the second call fills them.
        Bitmap bitmap(static_cast<int>(png.width), static_cast<int>(png.height));
        // A stride of 0 means rows packed without gaps, as Bitmap keeps them.
        if (png_image_finish_read(&png, nullptr, bitmap.pixels.data(), 0, nullptr)) return bitmap;
    }
    throw std::runtime_error(fmt::format("Cannot read the picture {}: {}", path.string(), png.message));
}

void Bitmap::WritePng(const std::filesystem::path& path) const {
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    png.width = width;
    png.height = height;
    png.format = PNG_FORMAT_RGBA;
    png.flags = PNG_IMAGE_FLAG_FAST;
    if (!png_image_write_to_file(&png, path.c_str(), 0, pixels.data(), 0, nullptr)) {
        throw std::runtime_error(fmt::format("Cannot write the picture {}: {}", path.string(), png.message));
    }
}

}  // namespace yumbo
