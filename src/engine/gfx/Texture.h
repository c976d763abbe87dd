// Where a painter gets pixels from: a baked atlas on disk, or a bitmap that changes as the game runs.
// Painters keep their own copies and know a texture by its address.
#pragma once

#include <filesystem>
#include <utility>
#include <vector>

#include "engine/gfx/Bitmap.h"

namespace yumbo {

enum class ArtScale { Half, Full };

ArtScale ArtScaleForScreen(float widthInPixels);

class Texture {
public:
    struct Rows {
        int first = 0;
        int count = 0;
    };

    // The atlas's path without ".png" or ".half.png".
    explicit Texture(std::filesystem::path stem) : _stem(std::move(stem)) {}
    explicit Texture(Bitmap bitmap) : _bitmap(std::move(bitmap)), _rowRevisions(_bitmap.height) {}
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    bool IsBaked() const { return !_stem.empty(); }
    // Reads a baked atlas. A damaged one is logged and comes back as a clear pixel.
    Bitmap Load(ArtScale scale) const;

    // The rest is for textures that are not baked.
    const Bitmap& Pixels() const { return _bitmap; }
    Bitmap& Edit(Rows rows);
    int Revision() const { return _revision; }
    Rows RowsChangedSince(int revision) const;

private:
    std::filesystem::path _stem;
    Bitmap _bitmap;
    std::vector<int> _rowRevisions;
    int _revision = 0;
};

}  // namespace yumbo
