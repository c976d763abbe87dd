/*
 * Fills a board once, then gives the driver's frame to MeasureDrawCost as its step, so that the
 * game's own update counts on the engine's side of the ratio.
 */
#include "bench/DrawCost.h"
#include "bench/Measurements.h"
#include "bench/Scenes.h"
#include "engine/host/Window.h"

namespace yumbo::bench {

Figures MeasureFullBoard() {
    Window window({.title = "bench", .size = kWindowSize});
    Driver game({.size = kWindowSize, .level = kPlayerLevel});
    game.ReachHome();
    StartFullBoard(game);
    const DrawCost cost = MeasureDrawCost(window, [&] { game.Frame(); });
    return {{"draw_ratio", cost.engine / cost.bare}, {"draw_ms", cost.engine}, {"bare_draw_ms", cost.bare}};
}

}  // namespace yumbo::bench
