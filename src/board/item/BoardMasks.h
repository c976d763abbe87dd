// The mask channels of the board. Both hide an item on its way to a cell: the board's surroundings, so that whatever
// falls in comes into sight at the board's edge and passes under its holes, and the far side of a portal's mouth.
#pragma once

#include "engine/gfx/Drawable.h"

namespace yumbo {

inline constexpr MaskChannels kSurroundingsMask = 1 << 1;
inline constexpr MaskChannels kPortalMouthMask = 1 << 2;

}  // namespace yumbo
