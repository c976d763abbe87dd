/*
 * Picks an art scale from the screen's width, reads baked atlases at that scale, and stamps edited
 * rows with a rising revision, so that a painter can ask what changed since its own copy.
 */
#include "engine/gfx/Texture.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace yumbo {

ArtScale ArtScaleForScreen(float widthInPixels) {
    // Half-size art is exact at 540 pixels, and still sharp a little above.
    constexpr float kWidestForHalf = 620;
    return widthInPixels <= kWidestForHalf ? ArtScale::Half : ArtScale::Full;
}

Bitmap Texture::Load(ArtScale scale) const {
    try {
        return Bitmap::ReadPng(_stem.string() + (scale == ArtScale::Half ? ".half.png" : ".png"));
    } catch (const std::exception& error) {
        Log::Error("{}", error.what());
        return Bitmap(1, 1);
    }
}

Bitmap& Texture::Edit(Rows rows) {
    std::fill_n(_rowRevisions.begin() + rows.first, rows.count, ++_revision);
    return _bitmap;
}

Texture::Rows Texture::RowsChangedSince(int revision) const {
    Rows rows;
    for (int row = 0; row < _bitmap.height; ++row) {
        if (_rowRevisions[row] <= revision) continue;
        if (rows.count == 0) rows.first = row;
        // One span covers the unchanged rows in between too: changes in rows 2 and 5 give first 2,
        // count 4.
        rows.count = row + 1 - rows.first;
    }
    return rows;
}

}  // namespace yumbo
