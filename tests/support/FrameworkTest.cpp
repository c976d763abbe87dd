#include "support/FrameworkTest.h"

#include "framework/pools/PoolRegistry.h"
#include "framework/tasks/FTaskManager.h"

namespace yumbo {

FrameworkTest::FrameworkTest() { StartServices(); }

void FrameworkTest::RestartFramework() {
    _provided.clear();
    RestartWorld();
    StartServices();
}

void FrameworkTest::StartServices() {
    resources.emplace();
    pools.emplace();
    events.emplace();
    Node::Create("TaskManager").Add<FTaskManager>().EnableTicks();
    Await(resources->WaitForLoadingBoundles());

    // Pools can only be made once pooling has begun, and beginning it with none registered logs a warning.
    RegisterPool({.bundle = "tests", .name = "EmptyNode", .count = 0}, [](Node&) {});
    FillPools();
}

}  // namespace yumbo
