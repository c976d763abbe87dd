// Where the tutorial's message stands: as near the place that its stage asks for as it can be, without covering what
// the stage shows, the bars around the board or a button that the player is to press. The message shrinks before it
// covers anything, down to under half its size in the strip that a wide screen leaves over a board, and when even that
// does not help it covers as little as it can. World units.
#pragma once

#include <span>
#include <vector>

#include "engine/core/Math.h"

namespace yumbo {

// The message shrinks no further than this before it covers something.
inline constexpr float kSmallestMessageScale = 0.42f;

struct MessagePlace {
    Vec2 centre{0, 0};
    float scale = 1;
};

// What the message leaves in sight: `ratherCover` too where it can, but it covers some of that before any of
// `keepClear`.
struct MessageSight {
    std::vector<Rect> keepClear;
    std::vector<Rect> ratherCover;

    bool operator==(const MessageSight&) const = default;
};

// `size` is the message's at full scale; `room` is the part of the screen that it may take.
MessagePlace PlaceMessage(Vec2 size, Vec2 wanted, const Rect& room, std::span<const Rect> keepClear,
                          std::span<const Rect> ratherCover = {});

}  // namespace yumbo
