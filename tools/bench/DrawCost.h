// Compares a whole frame of a world (update, draw list, painting) with a bare SDL loop that only hands
// the same ready-made quads to the same renderer.
#pragma once

namespace yumbo {
class Window;
class World;
}  // namespace yumbo

namespace yumbo::bench {

// Medians, in milliseconds a frame.
struct DrawCost {
    double engine = 0;
    double bare = 0;
    int drawCalls = 0;
};

DrawCost MeasureDrawCost(Window& window, World& world);

}  // namespace yumbo::bench
