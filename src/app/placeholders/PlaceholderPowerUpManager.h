// Lets the game run until the real IPowerUpManager is built.
#pragma once

#include "framework/locator/CServiceLocator.h"
#include "presentation/api/IPowerUpManager.h"

namespace yumbo {

class PlaceholderPowerUpManager final : public Object, public IPowerUpManager {
public:
    // Constructing the object is what registers it, so build it before any code asks the locator
    // for IPowerUpManager.
    PlaceholderPowerUpManager() { CServiceLocator::Register<IPowerUpManager>(this); }

    void Initialization() override {}
    bool CheckForUnlockPowerUp(int) override { return false; }
    // Finishes with false and never invokes the callback, so a caller must continue from the
    // task's result.
    Task<bool> CheckToShowPowerupUnlock(Callback<>) override { co_return false; }
    // Null here means callers must test the pointer before reading it.
    const PowerUpConfigurationData* ConfigData() const override { return nullptr; }
    bool IsPowerUpActive() const override { return false; }
    int PowerUpsCount() const override { return 0; }
    void RunPowerUp(ICellController&) override {}
};

}  // namespace yumbo
