// The index of the baked art: every sprite's name, size and place in an atlas. It never changes once
// read, so sprites simply point into it.
#pragma once

#include <deque>
#include <filesystem>
#include <map>
#include <string>

#include "engine/gfx/Sprite.h"
#include "engine/gfx/Texture.h"

namespace yumbo {

struct SpriteInfo {
    std::string name;
    Vec2 size{};
    SliceBorders borders;
    const Texture* texture = nullptr;
    Vec2 uvBottomLeft{0, 1};
    Vec2 uvTopRight{1, 0};
};

class SpriteCatalog {
public:
    // Empty when the folder has no index.
    explicit SpriteCatalog(const std::filesystem::path& folder);

    // The catalogue of the content folder, read on first use.
    static const SpriteCatalog& Baked();

    bool IsEmpty() const { return _sprites.empty(); }
    const SpriteInfo* Find(std::string_view name) const;

private:
    std::deque<Texture> _atlases;
    std::map<std::string, SpriteInfo, std::less<>> _sprites;
};

}  // namespace yumbo
