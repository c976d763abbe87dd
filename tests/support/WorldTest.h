// An empty world on a virtual clock (Monday 2027-01-04, noon UTC) with a temporary data folder and the real assets.
#pragma once

#include <functional>
#include <optional>

#include "engine/core/Task.h"
#include "engine/core/TemporaryFolder.h"
#include "engine/core/VirtualClock.h"
#include "support/LogCheckedTest.h"

namespace yumbo {

class WorldTest : public LogCheckedTest {
protected:
    WorldTest();

    void RunFrames(int count = 1);
    void RunFor(double seconds);
    // Tells whether the condition came true in time.
    bool RunUntil(const std::function<bool()>& condition, double timeoutSeconds = 60);
    // Runs frames until the task is done, and gives its result.
    template <class T>
    T Await(Task<T> task) {
        if (!RunUntil([&] { return task.IsDone(); })) throw std::runtime_error("The task never finished");
        return task.Result();
    }

    // A new world on the same data folder and clock, made from `environment`. Call world->Quit() first for a clean
    // exit; without it this is a kill.
    void RestartWorld();

    TemporaryFolder dataFolder;
    VirtualClock clock;
    Environment environment;
    std::optional<World> world;
};

}  // namespace yumbo
