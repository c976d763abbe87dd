// Compares a whole frame of a world (update, draw list, painting) with a bare SDL loop that only hands
// the same ready-made quads to the same renderer.
#pragma once

#include <functional>

struct SDL_Renderer;

namespace yumbo {
class Window;
}  // namespace yumbo

namespace yumbo::bench {

// Medians, in milliseconds a frame.
struct DrawCost {
    double engine = 0;
    double bare = 0;
};

// Presents the frame and, as a display would, waits until it has really been drawn.
void FinishFrame(SDL_Renderer& renderer);

DrawCost MeasureDrawCost(Window& window, const std::function<void()>& step);

}  // namespace yumbo::bench
