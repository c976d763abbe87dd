/*
 * Answers from the sprite's catalogue entry, or with empty values where it has none.
 */
#include "engine/gfx/Sprite.h"

#include "engine/core/Log.h"
#include "engine/gfx/SpriteCatalog.h"

namespace yumbo {

Sprite::Sprite(std::string_view name) : _info(SpriteCatalog::Baked().Find(name)) {
    if (!_info && !name.empty()) Log::Error("Missing picture: {}", name);
}

bool Sprite::Exists(std::string_view name) { return SpriteCatalog::Baked().Find(name) != nullptr; }

const std::string& Sprite::Name() const {
    // The name is returned by reference, so the empty one has to outlive the call.
    static const std::string none;
    return _info ? _info->name : none;
}

Vec2 Sprite::Size() const { return _info ? _info->size : Vec2{}; }

SliceBorders Sprite::Borders() const { return _info ? _info->borders : SliceBorders{}; }

}  // namespace yumbo
