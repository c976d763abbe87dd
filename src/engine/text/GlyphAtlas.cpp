/*
 * Packs rendered letters into square pages, row by row, and remembers where each one lies. Find
 * answers from the entries or rasterizes and adds the letter at a cursor that MakeRoom, Add and
 * Clear share. Trim may clear everything, after which earlier entries no longer hold.
 */
#include "engine/text/GlyphAtlas.h"

#include <algorithm>

#include "engine/core/Device.h"
#include "engine/core/Local.h"
#include "engine/text/Fonts.h"

namespace yumbo {
namespace {

constexpr int kSmallPageSide = 1024;
constexpr int kLargePageSide = 2048;
// Clear pixels round each letter, for filtering to fade into.
constexpr int kMargin = 1;

}  // namespace

GlyphAtlas::GlyphAtlas()
    : _side(ArtScaleForScreen(Device::ScreenSize().x) == ArtScale::Half ? kSmallPageSide : kLargePageSide) {}

const GlyphAtlas::Entry& GlyphAtlas::Find(const Key& key) {
    if (const auto known = _entries.find(key); known != _entries.end()) return known->second;
    // Outlines are keyed in quarter pixels, so 6 means 1.5. Empty results are kept too, which
    // saves rasterizing blanks again.
    return _entries[key] =
               Add(Local<Fonts>().Rasterize(key.codePoint, key.weight, key.pixelSize, key.outlineQuarters / 4.f));
}

void GlyphAtlas::Trim() {
    // Text spread over two pages takes a draw call every few letters, so keep only what one frame was seen to need.
    if (std::exchange(_isFresh, false)) _lastPageKept = _page;
    // If the first Trim after a clear finds page 1 in use, the next clear comes once page 2 is
    // opened.
    if (_page > _lastPageKept) Clear();
}

void GlyphAtlas::Clear() {
    _entries.clear();
    _isFresh = true;
    _page = 0;
    _x = _y = _rowHeight = 0;
}

void GlyphAtlas::MakeRoom(int width, int height) {
    if (_x + width > _side) {
        _y += _rowHeight;
        _x = _rowHeight = 0;
    }
    // Tested after the row break, which may have moved _y past the bottom.
    if (_y + height > _side) {
        ++_page;
        _x = _y = _rowHeight = 0;
    }
    // Clear keeps the pages, so one is made only when none is left to reuse. They are white
    // because Add writes nothing but alpha.
    if (_page == _pages.size()) _pages.emplace_back(Bitmap(_side, _side, {255, 255, 255, 0}));
    _rowHeight = std::max(_rowHeight, height);
}

GlyphAtlas::Entry GlyphAtlas::Add(const GlyphCoverage& coverage) {
    const int width = coverage.width + 2 * kMargin;
    const int height = coverage.height + 2 * kMargin;
    if (coverage.alpha.empty() || std::max(width, height) > _side) return {};
    MakeRoom(width, height);

    Bitmap& page = _pages[_page].Edit({_y, height});
    // The margin is written as well, since a reused page still holds old letters.
    for (int y = -kMargin; y < coverage.height + kMargin; ++y) {
        for (int x = -kMargin; x < coverage.width + kMargin; ++x) {
            const bool inside = x >= 0 && y >= 0 && x < coverage.width && y < coverage.height;
            page.At(_x + kMargin + x, _y + kMargin + y)[3] = inside ? coverage.alpha[y * coverage.width + x] : 0;
        }
    }

    // The quad ends halfway through the margin, clear of whatever lies beyond it.
    constexpr float kRim = kMargin / 2.f;
    const Vec2 topLeft(coverage.left, coverage.top);
    const Vec2 pageTopLeft(_x + kMargin, _y + kMargin);
    Entry entry{&_pages[_page], CornersOf({{-kRim, -coverage.height - kRim}, {coverage.width + kRim, kRim}}), {}};
    for (int i = 0; i < 4; ++i) {
        // Taken before the shift by topLeft, while the corners are still relative to the letter.
        // Their y runs up and the page's runs down, hence the minus.
        entry.uvs[i] = (pageTopLeft + Vec2{entry.pixels[i].x, -entry.pixels[i].y}) / static_cast<float>(_side);
        entry.pixels[i] += topLeft;
    }
    _x += width;
    return entry;
}

}  // namespace yumbo
