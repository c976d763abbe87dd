// Pixels as the baker works on them: premultiplied ARGB, which is what Cairo draws.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

#include <cairo.h>

#include "Drawings.h"

namespace yumbo::art {

class Raster {
public:
    using Painter = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;

    Raster(int width, int height);
    // Throws when the SVG cannot be parsed.
    explicit Raster(const Drawing& drawing);

    // Valid while this raster lives.
    Painter Paint();

    // Copies a picture in and repeats its edge pixels `margin` further, so that filtering never reaches a neighbour.
    void Paste(const Raster& picture, int left, int top, int margin);
    Raster Halved() const;
    void WritePng(const std::filesystem::path& path) const;

private:
    std::uint32_t At(int x, int y) const;
    std::uint32_t VisibleNeighbour(int x, int y) const;

    int _width;
    int _height;
    std::vector<std::uint32_t> _pixels;
};

// Draws into a box of the painter's surface, scaled evenly.
void Render(const Drawing& drawing, cairo_t* painter, double left, double top, double scale);

}  // namespace yumbo::art
