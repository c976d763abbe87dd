/*
 * Tours the menu's pages and plays four levels while now and then painting into a real window,
 * then sets the peak memory of this process against that of the bare window. The window, painter
 * and builder are declared before the driver, so they outlive the frames wrapped here, which refer
 * to them.
 */
#include <unistd.h>

#include "bench/DrawCost.h"
#include "bench/Measurements.h"
#include "bench/Process.h"
#include "bench/Scenes.h"
#include "engine/gfx/FrameBuilder.h"
#include "engine/host/SdlPainter.h"
#include "engine/host/Window.h"

namespace yumbo::bench {
namespace {

constexpr int kLevels = 4;
// Often enough to upload whatever is shown. Painting every frame would take minutes without a graphics card.
constexpr int kFramesPerPainting = 20;

double BarePeak() {
    Process bare({kBareWindow}, Process::Stream::Log);
    bare.WaitForLine(kBareReadyMessage);
    // Must be read while `bare` lives, since its destructor ends the program.
    return PeakResidentMemory(bare.Id());
}

}  // namespace

Figures MeasureMemory() {
    Window window({.title = "bench", .size = kWindowSize});
    SdlPainter painter(window.NativeRenderer());
    FrameBuilder builder;
    int frames = 0;
    Driver game(
        {.size = kWindowSize, .level = kPlayerLevel, .prepare = [] { World::Current().Outside().hasAudio = true; }});
    game.WrapFrames([&](const auto& frame) {
        frame();
        const DrawList& list = builder.Build();
        // The list is still built every frame, but only frames 20, 40, 60 and so on are painted.
        if (++frames % kFramesPerPainting != 0) return;
        painter.Paint(list, FrameBuilder::Background());
        FinishFrame(window.NativeRenderer());
    });

    game.ReachHome();
    for (const std::string page : {"Shop", "Lives", "Team", "LeaderBoard", "Home"}) {
        game.Tap("MainMenu/" + page + "Tab");
        game.Wait(1);
    }
    for (int level = 0; level < kLevels; ++level) PlayLevel(game, kPlayerLevel + level);

    const double peak = PeakResidentMemory(getpid());
    const double bare = BarePeak();
    return {{"memory_ratio", peak / bare}, {"memory_mb", peak}, {"bare_memory_mb", bare}};
}

}  // namespace yumbo::bench
