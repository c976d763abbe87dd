/*
 * Reads the index word by word: an atlas entry opens a texture, and the sprites after it belong to
 * it until the next.
 */
#include "engine/gfx/SpriteCatalog.h"

#include <fstream>
#include <iomanip>

#include "engine/core/Device.h"

namespace yumbo {

SpriteCatalog::SpriteCatalog(const std::filesystem::path& folder) {
    std::ifstream index(folder / "index.txt");
    Vec2 atlasSize{1, 1};
    for (std::string kind; index >> kind;) {
        if (kind == "atlas") {
            std::string stem;
            index >> stem >> atlasSize.x >> atlasSize.y;
            _atlases.emplace_back(folder / stem);
            continue;
        }
        SpriteInfo sprite;
        Vec2 topLeft{};
        SliceBorders& borders = sprite.borders;
        index >> std::quoted(sprite.name) >> topLeft.x >> topLeft.y >> sprite.size.x >> sprite.size.y;
        index >> borders.left >> borders.bottom >> borders.right >> borders.top;
        // A broken entry ends the reading, and the sprites before it stay.
        if (!index || _atlases.empty()) return;
        // A deque that grows at its end leaves its elements in place, so this pointer holds.
        sprite.texture = &_atlases.back();
        // Here v runs down: a 30 by 40 sprite at (10, 20) in a 100 by 100 atlas gets (0.1, 0.6)
        // and (0.4, 0.2).
        sprite.uvBottomLeft = (topLeft + Vec2{0, sprite.size.y}) / atlasSize;
        sprite.uvTopRight = (topLeft + Vec2{sprite.size.x, 0}) / atlasSize;
        _sprites.emplace(sprite.name, sprite);
    }
}

const SpriteCatalog& SpriteCatalog::Baked() {
    static const SpriteCatalog catalog(Device::ContentFolder() / "art");
    return catalog;
}

const SpriteInfo* SpriteCatalog::Find(std::string_view name) const {
    const auto found = _sprites.find(name);
    return found == _sprites.end() ? nullptr : &found->second;
}

}  // namespace yumbo
