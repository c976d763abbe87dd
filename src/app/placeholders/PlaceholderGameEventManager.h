// Lets the game run until the real IGameEventManager is built.
#pragma once

#include "events/api/IGameEventManager.h"
#include "framework/locator/CServiceLocator.h"

namespace yumbo {

// Registers itself on construction and reports no events; saving and syncing do nothing.
class PlaceholderGameEventManager final : public Object, public IGameEventManager {
public:
    PlaceholderGameEventManager() { CServiceLocator::Register<IGameEventManager>(this); }

    void Initialize() override {}
    // The braces make a null pointer here, so callers must check it before they read a setting.
    const IGameEventSettings* Settings() const override { return {}; }
    std::vector<IGameEventController*> Events() const override { return {}; }
    void SaveProgress(bool) override {}
    Task<> SyncProgressData() override { co_return; }
    Task<> SendSeasonPassActive() override { co_return; }
    void ClearProgressData() override {}
};

}  // namespace yumbo
