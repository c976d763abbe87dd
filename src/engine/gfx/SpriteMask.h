// A shape on a node that reveals or hides the renderers that ask for it (see `MaskInteraction`). It draws nothing
// itself. The shape is a union of convex pieces, so it may follow any outline.
#pragma once

#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "engine/core/Math.h"
#include "engine/gfx/Drawable.h"
#include "engine/scene/Component.h"

namespace yumbo {

class SpriteMask : public Component {
public:
    using Piece = std::vector<Vec2>;

    SpriteMask() = default;
    explicit SpriteMask(Vec2 size, float cornerRadius = 0) { SetBox(size, cornerRadius); }

    // Centred on the node, in local units. A square with a radius of half its side is a disc.
    void SetBox(Vec2 size, float cornerRadius = 0);
    void SetOutline(Piece convexOutline) { _pieces = {std::move(convexOutline)}; }
    // Pieces may touch; where they overlap, the union counts.
    void SetRects(std::span<const Rect> rects);
    const std::vector<Piece>& Pieces() const { return _pieces; }

    // Limits the mask to renderers with an order above `back` and up to `front`, on any layer.
    void SetOrderRange(int back, int front) { _orderRange = {back, front}; }
    void SetChannel(MaskChannels channel) { _channel = channel; }
    bool Affects(SortKey renderer, MaskChannels heeded) const;

private:
    std::vector<Piece> _pieces;
    std::optional<std::pair<int, int>> _orderRange;
    MaskChannels _channel = kDefaultMaskChannel;
};

}  // namespace yumbo
