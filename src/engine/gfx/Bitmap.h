// Pixels in memory: RGBA with straight alpha, the top row first.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <vector>

namespace yumbo {

struct Bitmap {
    using Pixel = std::array<std::uint8_t, 4>;

    Bitmap() = default;
    Bitmap(int width, int height, Pixel fill = {}) : width(width), height(height), pixels(width * height, fill) {}

    // Both throw when they fail.
    static Bitmap ReadPng(const std::filesystem::path& path);
    void WritePng(const std::filesystem::path& path) const;

    Pixel& At(int x, int y) { return pixels[y * width + x]; }
    const Pixel& At(int x, int y) const { return pixels[y * width + x]; }
    int BytesPerRow() const { return width * static_cast<int>(sizeof(Pixel)); }

    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;
};

}  // namespace yumbo
