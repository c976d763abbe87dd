/*
 * Plays a scrolling leaderboard, joined cubes and an end bonus on one driver, and pools the frame
 * times of each by scene. A Scene gathers over all five rounds, so its percentile is taken from
 * their frames together and not averaged round by round. Getting a page or a board ready happens
 * outside Record and goes untimed.
 */
#include "bench/FrameTimer.h"
#include "bench/Measurements.h"
#include "bench/Scenes.h"

namespace yumbo::bench {
namespace {

constexpr int kRounds = 5;

struct Scene {
    // Adds the frames that `action` runs.
    void Record(Driver& game, void (*action)(Driver&)) {
        FrameTimer timer(game, FrameTimer::Between::Free);
        action(game);
        times.insert(times.end(), timer.Times().begin(), timer.Times().end());
        drawCalls = std::max(drawCalls, timer.MostDrawCalls());
    }

    double Slow() const { return Percentile(times, 0.99); }

    std::vector<double> times;
    int drawCalls = 0;
};

void OpenLeaderBoard(Driver& game) {
    for (const char* widget : {"MainMenu/LeaderBoardTab", "LeaderBoardPage/NicknameField"}) {
        game.Tap(widget);
        game.Wait(1);
    }
    game.Type("Robin");
    game.Tap("LeaderBoardPage/Continue");
    game.Wait(3);
}

void ScrollDownAndUp(Driver& game) {
    constexpr int kFlicks = 4;
    const Vec2 low = kWindowSize * Vec2{0.5f, 0.75f};
    const Vec2 high = kWindowSize * Vec2{0.5f, 0.35f};
    for (int flick = 0; flick < 2 * kFlicks; ++flick) {
        // Four drags one way and then four back, so that the rounds do not drift ever further down
        // the list.
        flick < kFlicks ? game.Drag(low, high) : game.Drag(high, low);
        game.Wait(0.5);
    }
}

void WatchBonus(Driver& game) {
    // Returns as soon as any screen is open, so none may be open when the recording starts.
    game.WaitUntil([&] { return !game.OpenScreens().empty(); }, "the end bonus");
}

}  // namespace

Figures MeasureBusyScenes() {
    Driver game({.size = kWindowSize, .level = kPlayerLevel});
    game.ReachHome();

    Scene scroll;
    OpenLeaderBoard(game);
    for (int round = 0; round < kRounds; ++round) scroll.Record(game, ScrollDownAndUp);

    Scene cubes;
    Scene bonus;
    for (int round = 0; round < kRounds; ++round) {
        StartFullBoard(game);
        cubes.Record(game, JoinCubes);
        // Won by the first move, so that all the others are left for the bonus.
        StartFullBoard(game, 1);
        game.TapCell({5, 5});
        bonus.Record(game, WatchBonus);
    }
    // The scroll's draw calls stay out of the last figure, which is about boards.
    return {{"frame_p99_ms", std::max({cubes.Slow(), bonus.Slow(), scroll.Slow()})},
            {"cubes_p99_ms", cubes.Slow()},
            {"bonus_p99_ms", bonus.Slow()},
            {"scroll_p99_ms", scroll.Slow()},
            {"draw_calls", std::max(cubes.drawCalls, bonus.drawCalls)}};
}

}  // namespace yumbo::bench
