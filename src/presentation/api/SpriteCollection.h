// The collection assets of the bundle "spritedatabase". Each is a file that lists its entries in order:
//
//     {"_collection": ["board/cube_blue", "board/cube_green"]}      an empty name stands for no picture
//     {"_collection": ["#2f9bf0", "#55c232"]}
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/gfx/Sprite.h"
#include "engine/scene/Assets.h"

namespace yumbo {

class SpriteCollection {
public:
    SpriteCollection(std::string name, std::vector<Sprite> sprites)
        : _name(std::move(name)), _collection(std::move(sprites)) {}

    // An index outside the collection is logged and gives no picture.
    Sprite operator[](std::int64_t index) const;
    std::span<const Sprite> Sprites() const { return _collection; }
    int GetLength() const { return static_cast<int>(_collection.size()); }

private:
    std::string _name;
    std::vector<Sprite> _collection;
};

template <>
struct AssetDecoder<SpriteCollection> {
    static SpriteCollection Decode(const std::string& text, const std::filesystem::path& file);
};

struct ColorCollection {
    std::vector<Color> _collection;
};
RECORD(ColorCollection, _collection)

// All art shares one shader, so a material is no more than a tint.
using MatericalCollection = ColorCollection;

}  // namespace yumbo
