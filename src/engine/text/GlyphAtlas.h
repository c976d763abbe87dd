// The letters drawn so far, at the sizes they were needed, packed in rows on white textures. One for each world.
#pragma once

#include <compare>
#include <deque>
#include <map>

#include "engine/gfx/DrawList.h"
#include "engine/gfx/Texture.h"
#include "engine/text/TextStyle.h"

namespace yumbo {

struct GlyphCoverage;

class GlyphAtlas {
public:
    struct Key {
        char32_t codePoint;
        FontWeight weight;
        int pixelSize;
        int outlineQuarters;  // quarter pixels

        auto operator<=>(const Key&) const = default;
    };
    struct Entry {
        const Texture* texture = nullptr;  // null when there is nothing to draw
        Quad pixels{};                     // from the pen, y up
        Quad uvs{};
    };

    // Larger letters are drawn at this size and stretched.
    static constexpr int kLargestPixelSize = 256;

    GlyphAtlas();

    const Entry& Find(const Key& key);

    // Starts afresh when too many pages have filled. Call only between frames.
    void Trim();
    // Forgets every letter; they are drawn anew when next needed.
    void Clear();

private:
    Entry Add(const GlyphCoverage& coverage);
    void MakeRoom(int width, int height);

    const int _side;
    std::deque<Texture> _pages;
    std::map<Key, Entry> _entries;
    std::size_t _page = 0;
    std::size_t _lastPageKept = 0;
    bool _isFresh = true;  // nothing but the last frame has been drawn since it was cleared
    int _x = 0;
    int _y = 0;
    int _rowHeight = 0;
};

}  // namespace yumbo
