// Where the layers of the main canvas lie among the board's sprites, which are drawn between the first two. What
// flies to the goal panel passes over the foreground, and the screens lie above everything here.
#pragma once

#include "engine/gfx/Drawable.h"

namespace yumbo {

inline constexpr SortKey kBackgroundSorting{SortingLayer::Default, -1000};
inline constexpr SortKey kMainCanvasSorting{SortingLayer::Default, 900};
inline constexpr SortKey kForegroundSorting{SortingLayer::Default, 950};
inline constexpr SortKey kInputLockSorting{SortingLayer::Top, -20};
// For the few buttons that work while input is locked.
inline constexpr SortKey kAboveInputLockSorting{SortingLayer::Top, -10};

}  // namespace yumbo
