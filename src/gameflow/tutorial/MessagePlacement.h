// Where the tutorial's message stands: as near the place that its stage asks for as it can be, without covering what
// the stage shows, the board, the bars around it or a button that the player is to press. The message takes another
// of its forms (a smaller mascot, none) or shrinks before it covers anything, but no further than a floor that keeps
// its text readable; where even that does not help, it covers none of what the stage needs if it can, and as little as
// it can of the rest. World units.
#pragma once

#include <optional>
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

// One way that the message may be laid out: its size at full scale, the scale below which it does not shrink, and the
// size of its text at full scale as a share of the text's own, less than 1 where the text gave up some to fit its
// lines.
struct MessageForm {
    Vec2 size;
    float smallest = kSmallestMessageScale;
    float textShare = 1;
};

// What the message leaves in sight: `keepClear` is what the stage needs; `ratherCover` it leaves in sight too where it
// can, but it covers some of that before any of `keepClear`. Of `ratherCover`, it hides as few as it can of the items
// in `goalItems` (a rectangle for each item, a list for each goal, the goal that matters most first) before it covers
// less of the rest: one item fewer of a goal outweighs any number of the goals after it.
struct MessageSight {
    std::vector<Rect> keepClear;
    std::vector<Rect> ratherCover;
    std::vector<std::vector<Rect>> goalItems;
    // Where set, the message keeps to it, as to the inside of the popup that a stage explains.
    std::optional<Rect> within;

    bool operator==(const MessageSight&) const = default;
};

// `forms` come in the order of preference. The message takes the first form that fits with its text largest: a form
// whose text is smaller, by its own fitting or by a smaller scale, comes after every form whose text is larger. `room`
// is the part of the screen that it may take.
MessagePlace PlaceMessage(std::span<const MessageForm> forms, Vec2 wanted, const Rect& room, const MessageSight& sight);

MessagePlace PlaceMessage(std::span<const MessageForm> forms, Vec2 wanted, const Rect& room,
                          std::span<const Rect> keepClear, std::span<const Rect> ratherCover = {});

// A message of one form.
MessagePlace PlaceMessage(Vec2 size, Vec2 wanted, const Rect& room, std::span<const Rect> keepClear,
                          std::span<const Rect> ratherCover = {}, float smallest = kSmallestMessageScale);

}  // namespace yumbo
