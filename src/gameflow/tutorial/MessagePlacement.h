// Where the tutorial's message stands: as near the place that its stage asks for as it can be, without covering what
// the stage shows, the board, the bars around it or a button that the player is to press. The message takes another
// of its forms (a smaller mascot, none) or shrinks before it covers anything, but no further than a floor that keeps
// its text readable; where even that does not help, it covers none of what the stage needs if it can, and as little as
// it can of the rest. World units.
#pragma once

#include <span>
#include <vector>

#include "engine/core/Math.h"

namespace yumbo {

// The message never shrinks further than this, whatever its floor.
inline constexpr float kSmallestMessageScale = 0.42f;

struct MessagePlace {
    Vec2 centre{0, 0};
    float scale = 1;
    // Of the forms given, the one to take.
    int form = 0;
};

// One way that the message may be laid out: its size at full scale, and the scale below which it does not shrink.
struct MessageForm {
    Vec2 size;
    float smallest = kSmallestMessageScale;
};

// What the message leaves in sight: `keepClear` is what the stage needs; `ratherCover` it leaves in sight too where it
// can, but it covers some of that before any of `keepClear`.
struct MessageSight {
    std::vector<Rect> keepClear;
    std::vector<Rect> ratherCover;

    bool operator==(const MessageSight&) const = default;
};

// `forms` come in the order of preference; at each scale all are tried before the message shrinks further. `room` is
// the part of the screen that it may take.
MessagePlace PlaceMessage(std::span<const MessageForm> forms, Vec2 wanted, const Rect& room,
                          std::span<const Rect> keepClear, std::span<const Rect> ratherCover = {});

// A message of one form.
MessagePlace PlaceMessage(Vec2 size, Vec2 wanted, const Rect& room, std::span<const Rect> keepClear,
                          std::span<const Rect> ratherCover = {}, float smallest = kSmallestMessageScale);

}  // namespace yumbo
