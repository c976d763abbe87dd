/*
 * Advances the world by whole frames of the virtual clock; every kind of wait comes down to
 * RunFrames.
 */
#include "support/WorldTest.h"

namespace yumbo {

WorldTest::WorldTest()
    : environment{.dataFolder = dataFolder.Path(), .seed = 1, .utcNow = clock.Reader(), .localOffset = TimeSpan{}} {
    RestartWorld();
}

void WorldTest::RunFrames(int count) {
    for (int i = 0; i < count; ++i) clock.Step(*world);
}

void WorldTest::RunFor(double seconds) { RunFrames(static_cast<int>(std::lround(seconds / VirtualClock::kFrame))); }

bool WorldTest::RunUntil(const std::function<bool()>& condition, double timeoutSeconds) {
    // Checks before the first frame, so a condition that already holds costs none, and once more
    // when time is up.
    for (double waited = 0; !condition(); waited += VirtualClock::kFrame) {
        if (waited >= timeoutSeconds) return false;
        RunFrames();
    }
    return true;
}

void WorldTest::RestartWorld() {
    world.reset();
    world.emplace(environment);
}

}  // namespace yumbo
