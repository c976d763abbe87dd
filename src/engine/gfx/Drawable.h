// What a component implements to appear in the frame. Each frame the enabled drawables of all
// active nodes are drawn by layer, then by order, then in the order of the node tree.
#pragma once

#include <compare>
#include <cstdint>

#include "engine/core/Math.h"

namespace yumbo {

class DrawList;

// From back to front.
enum class SortingLayer { Default, Raised, Foreground, Top };

struct SortKey {
    SortingLayer layer = SortingLayer::Default;
    int order = 0;

    auto operator<=>(const SortKey&) const = default;
};

// Masks that serve different ends keep to channels of their own, one bit each, and a renderer heeds only the channels
// that it names: by default, the first.
using MaskChannels = std::uint32_t;
inline constexpr MaskChannels kDefaultMaskChannel = 1;

class Drawable {
public:
    virtual SortKey Sorting() const = 0;

    // Sets the list's transform as it needs, and leaves clip, alpha and blending as it found them.
    virtual void Draw(DrawList& list, const Affine& worldToScreen) = 0;

    // A canvas answers true. The frame then leaves the `Renderer`s beneath it (particles, sprites) to the canvas, which
    // calls their `Draw` among its widgets, except for those that answer `OverridesSorting`.
    virtual bool DrawsRenderersBelow() const { return false; }

protected:
    ~Drawable() = default;
};

}  // namespace yumbo
