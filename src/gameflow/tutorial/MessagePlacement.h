// Where the tutorial's message stands: as near the place that its stage asks for as it can be, without covering what
// the stage shows, the bars around the board or a button that the player is to press. The message shrinks a little
// before it covers anything, and when even that does not help it covers as little as it can. World units.
#pragma once

#include <span>

#include "engine/core/Math.h"

namespace yumbo {

struct MessagePlace {
    Vec2 centre{0, 0};
    float scale = 1;
};

// `size` is the message's at full scale; `room` is the part of the screen that it may take.
MessagePlace PlaceMessage(Vec2 size, Vec2 wanted, const Rect& room, std::span<const Rect> keepClear);

}  // namespace yumbo
