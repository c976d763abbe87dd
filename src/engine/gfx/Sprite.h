// A named picture from the baked art. A sprite is a small value: copy it, compare it, keep it. It
// needs no renderer; its texture is read when it is first drawn. Looking one up needs a world, so
// constant tables hold names, not sprites.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/Math.h"

namespace yumbo {

struct SpriteInfo;

// How many pixels of a drawing make one world unit, unless a renderer says otherwise.
inline constexpr float kDefaultPixelsPerUnit = 200;

// The edges of a drawing that keep their size when it is sliced, in pixels.
struct SliceBorders {
    float left = 0;
    float bottom = 0;
    float right = 0;
    float top = 0;

    bool operator==(const SliceBorders&) const = default;
};

class Sprite {
public:
    Sprite() = default;
    // Logs an error and stays empty when there is no such picture. An empty name is the empty sprite.
    explicit Sprite(std::string_view name);
    explicit Sprite(const SpriteInfo& info) : _info(&info) {}

    static bool Exists(std::string_view name);

    explicit operator bool() const { return _info != nullptr; }
    bool operator==(const Sprite&) const = default;

    const std::string& Name() const;
    // In pixels of the drawing; zero when empty.
    Vec2 Size() const;
    SliceBorders Borders() const;
    bool HasBorders() const { return Borders() != SliceBorders{}; }

    const SpriteInfo* Info() const { return _info; }

private:
    const SpriteInfo* _info = nullptr;
};

}  // namespace yumbo
