// A convex shape on a node that reveals or hides the renderers that ask for it (see
// `MaskInteraction`). It draws nothing itself.
#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "engine/gfx/Drawable.h"
#include "engine/scene/Component.h"

namespace yumbo {

class SpriteMask : public Component {
public:
    SpriteMask() = default;
    explicit SpriteMask(Vec2 size, float cornerRadius = 0) { SetBox(size, cornerRadius); }

    // Centred on the node, in local units. A square with a radius of half its side is a disc.
    void SetBox(Vec2 size, float cornerRadius = 0);
    const std::vector<Vec2>& Outline() const { return _outline; }
    void SetOutline(std::vector<Vec2> convexOutline) { _outline = std::move(convexOutline); }

    // Limits the mask to renderers with an order above `back` and up to `front`, on any layer.
    void SetOrderRange(int back, int front) { _orderRange = {back, front}; }
    bool Affects(SortKey renderer) const;

private:
    std::vector<Vec2> _outline;
    std::optional<std::pair<int, int>> _orderRange;
};

}  // namespace yumbo
