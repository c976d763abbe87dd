/*
 * Plays 300 levels in one process and reports how much memory that adds and how fast game time
 * runs against real and processor time. The thread is bound to its core before the driver exists,
 * because only threads started afterwards inherit the binding.
 */
#include <sched.h>
#include <unistd.h>

#include "bench/Clocks.h"
#include "bench/Measurements.h"
#include "bench/Process.h"
#include "bench/Scenes.h"
#include "board/api/ILevelManager.h"
#include "engine/core/Time.h"
#include "framework/locator/CServiceLocator.h"

namespace yumbo::bench {
namespace {

constexpr int kWarmLevels = 100;
constexpr int kLevels = 300;

// Threads started later, the server's among them, stay on it too.
void StayOnThisCore() {
    cpu_set_t cores;
    CPU_ZERO(&cores);
    CPU_SET(sched_getcpu(), &cores);
    if (sched_setaffinity(0, sizeof cores, &cores) != 0) throw std::runtime_error("Cannot keep to one core");
}

}  // namespace

Figures MeasureLongRun() {
    StayOnThisCore();
    Driver game({.size = kWindowSize});
    game.ReachHome();
    const int lastLevel = Service<ILevelManager>().MaxGameLevel();

    const double gameStart = Time::UnscaledNow();
    const double wallStart = WallTime();
    const double processStart = ProcessTime();
    double warmMemory = 0;
    for (int played = 0; played < kLevels; ++played) {
        // Read after 100 finished levels, so that what the first ones load for good does not pass
        // for growth.
        if (played == kWarmLevels) warmMemory = ResidentMemory(getpid());
        // Starts over after the last level: with 60 levels, a count of 59 plays level 60 and a
        // count of 60 plays level 1.
        PlayLevel(game, played % lastLevel + 1);
    }
    const double gameMilliseconds = (Time::UnscaledNow() - gameStart) * 1000;
    return {{"growth_mb", ResidentMemory(getpid()) - warmMemory},
            {"sim_speed", gameMilliseconds / (WallTime() - wallStart)},
            {"sim_speed_cpu", gameMilliseconds / (ProcessTime() - processStart)}};
}

}  // namespace yumbo::bench
