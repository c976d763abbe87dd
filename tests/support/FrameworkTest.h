// A world with the framework's services running: the event bus, a ticking task manager, loaded bundles and the pools.
// Register pools with RegisterPool and then call FillPools; a pool that is not filled is made on first use.
#pragma once

#include "framework/events/EventManager.h"
#include "framework/locator/CServiceLocator.h"
#include "framework/pools/FObjectsPool.h"
#include "framework/resources/FResourceManagement.h"
#include "framework/tasks/ITaskManager.h"
#include "support/WorldTest.h"

namespace yumbo {

// It is an Object, so a test can own callbacks: `Bind(this, [&] { ++calls; })`.
class FrameworkTest : public WorldTest, public Object {
protected:
    FrameworkTest();

    // RestartWorld, with the services made anew.
    void RestartFramework();
    void FillPools() { pools->StartPooling(); }

    // Makes a service or a fake that lives as long as the test, and registers it: `Provide<IHeartManager,
    // FakeHearts>()`.
    template <class Interface, class Implementation, class... Args>
    Implementation& Provide(Args&&... args) {
        auto service = std::make_unique<Implementation>(std::forward<Args>(args)...);
        Implementation& provided = *service;
        CServiceLocator::Register<Interface>(&provided);
        _provided.push_back(std::move(service));
        return provided;
    }

    std::optional<FResourceManagement> resources;
    std::optional<FObjectsPool> pools;
    std::optional<EventManager> events;

private:
    void StartServices();

    std::vector<std::unique_ptr<Object>> _provided;
};

}  // namespace yumbo
