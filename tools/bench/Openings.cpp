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

// The game is deterministic, so a frame that is slow in itself is slow every time, and a hiccup of the machine is not.
// Whatever has a frame longer than this is run again in a fresh game, and its best run counts.
constexpr double kSuspectMilliseconds = 12;
constexpr int kReruns = 2;

double Confirmed(const std::string& subject, double longest, const std::function<double()>& runAgain) {
    for (int run = 0; run < kReruns && longest > kSuspectMilliseconds; ++run) longest = std::min(longest, runAgain());
    if (longest > kSuspectMilliseconds) std::cerr << fmt::format("{}: a frame of {:.1f} ms\n", subject, longest);
    return longest;
}

struct GameAtHome : Driver {
    explicit GameAtHome(int level = kPlayerLevel) : Driver({.size = kWindowSize, .level = level}) { ReachHome(); }
};

double LongestFrameShowing(const Exhibit& exhibit) {
    GameAtHome game(exhibit.level);
    FrameTimer timer(game, Between::ChargedIfAScreenOpened);
    exhibit.show(game);
    game.Wait(1);
    return std::ranges::max(timer.Times());
}

// Leaving the level before it counts too.
double LongestFrameLoading(Driver& game, int level) {
    FrameTimer timer(game, Between::Charged);
    game.Start(level);
    return std::ranges::max(timer.Times());
}

double LongestFrameLoadingAfresh(int level) {
    GameAtHome game;
    if (level > 1) game.Start(level - 1);
    return LongestFrameLoading(game, level);
}

double WorstLevelFrame() {
    std::map<int, double> longestByLevel;
    {
        GameAtHome game;
        for (int level = 1; level <= Service<ILevelManager>().MaxGameLevel(); ++level) {
            longestByLevel[level] = LongestFrameLoading(game, level);
        }
    }
    double worst = 0;
    for (const auto& [level, longest] : longestByLevel) {
        const auto run = [&] { return LongestFrameLoadingAfresh(level); };
        worst = std::max(worst, Confirmed(fmt::format("Level {}", level), longest, run));
    }
    return worst;
}

double WorstScreenFrame() {
    const std::vector<Exhibit> exhibits = [] {
        const Driver running;
        return ChosenExhibits();
    }();
    double worst = 0;
    for (const Exhibit& exhibit : exhibits) {
        const auto run = [&] { return LongestFrameShowing(exhibit); };
        worst = std::max(worst, Confirmed(exhibit.name, run(), run));
    }
    return worst;
}

}  // namespace

Figures MeasureScreens() { return {{"worst_screen_ms", WorstScreenFrame()}}; }
Figures MeasureLevels() { return {{"worst_level_ms", WorstLevelFrame()}}; }

}  // namespace yumbo::bench
