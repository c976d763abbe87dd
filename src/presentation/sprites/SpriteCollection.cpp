/*
 * Gives range-checked access to a list of sprites and decodes such a list from JSON.
 */
#include "presentation/api/SpriteCollection.h"

#include "engine/core/Log.h"

namespace yumbo {
namespace {

struct SpriteNames {
    std::vector<std::string> _collection;
};
RECORD(SpriteNames, _collection)

}  // namespace

Sprite SpriteCollection::operator[](std::int64_t index) const {
    // Both ends are checked, so a negative index also ends in the log and an empty sprite.
    if (index >= 0 && index < GetLength()) return _collection[index];
    Log::Error("{} index : {}", _name, index);
    return {};
}

SpriteCollection AssetDecoder<SpriteCollection>::Decode(const std::string& text, const std::filesystem::path& file) {
    const SpriteNames names = FromJsonText<SpriteNames>(text);
    // The collection is named after its file without the extension, and that name appears in the
    // error above.
    return {file.stem().string(), std::vector<Sprite>(names._collection.begin(), names._collection.end())};
}

}  // namespace yumbo
