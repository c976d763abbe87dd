// Where a tutorial's pointer, an arrow or the hand, is drawn: what its pictures take as they stand, and what they take
// over the whole of the motion that the pointer plays. The message keeps clear of all of that, so that a bobbing arrow
// never runs across its words. World units, unless a space is named.
#pragma once

#include "engine/core/Math.h"

namespace yumbo {

class Node;

// What the pictures under `pointer` that it shows take as they stand, in the space that `worldToSpace` maps the world
// into, whether or not the pointer itself is on. Empty when it shows nothing.
Rect DrawnArea(const Node& pointer, const Affine& worldToSpace);

// What they take over every moment of the clips that the pointer's nodes play by default, each clip in turn, in the
// pointer's own space. Each clip is put back as it was.
Rect SweptArea(Node& pointer);

}  // namespace yumbo
