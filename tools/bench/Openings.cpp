/*
 * Finds the single longest frame while screens open and while levels load. Screens each get a
 * fresh game, but levels are loaded one after another in the same game. Work done by direct calls
 * between frames is charged to the next frame, for screens only if the set of open ones changed.
 */
#include <iostream>

#include "bench/FrameTimer.h"
#include "bench/Measurements.h"
#include "bench/Scenes.h"
#include "board/api/ILevelManager.h"
#include "drive/Gallery.h"
#include "framework/locator/CServiceLocator.h"

namespace yumbo::bench {
namespace {

using Between = FrameTimer::Between;

constexpr double kBoundMilliseconds = 16;

// Names what took longer than the bound, for a profiler to look at.
double Noted(const std::string& subject, double longest) {
    // Goes to the error stream, because standard output carries the JSON that MeasureAll reads.
    if (longest > kBoundMilliseconds) std::cerr << fmt::format("{}: a frame of {:.1f} ms\n", subject, longest);
    return longest;
}

struct GameAtHome : Driver {
    explicit GameAtHome(int level = kPlayerLevel) : Driver({.size = kWindowSize, .level = level}) { ReachHome(); }
};

double LongestFrameShowing(const Exhibit& exhibit) {
    GameAtHome game(exhibit.level);
    FrameTimer timer(game, Between::ChargedIfAScreenOpened);
    exhibit.show(game);
    // Gives the opening at least one further frame to be charged to, and catches slow frames that
    // come a little after it.
    game.Wait(1);
    return std::ranges::max(timer.Times());
}

// Leaving the level before it counts too.
double LongestFrameLoading(Driver& game, int level) {
    FrameTimer timer(game, Between::Charged);
    game.Start(level);
    return std::ranges::max(timer.Times());
}

double WorstLevelFrame() {
    GameAtHome game;
    double worst = 0;
    for (int level = 1; level <= Service<ILevelManager>().MaxGameLevel(); ++level) {
        worst = std::max(worst, Noted(fmt::format("Level {}", level), LongestFrameLoading(game, level)));
    }
    return worst;
}

double WorstScreenFrame() {
    const std::vector<Exhibit> exhibits = [] {
        // The exhibits are chosen while a driver is running. It is gone before the first game is
        // made.
        const Driver running;
        return ChosenExhibits();
    }();
    double worst = 0;
    for (const Exhibit& exhibit : exhibits) worst = std::max(worst, Noted(exhibit.name, LongestFrameShowing(exhibit)));
    return worst;
}

}  // namespace

Figures MeasureScreens() { return {{"worst_screen_ms", WorstScreenFrame()}}; }
Figures MeasureLevels() { return {{"worst_level_ms", WorstLevelFrame()}}; }

}  // namespace yumbo::bench
