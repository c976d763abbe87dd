// Unlocks the power-ups as the player advances, arms one when its slot is tapped, and runs it on the next tapped cell.
#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Task.h"
#include "presentation/api/EPowerUpType.h"

namespace yumbo {

class ICellController;
struct PowerUpConfigurationData;

class IPowerUpManager {
public:
    virtual ~IPowerUpManager() = default;

    // Called once by the level manager.
    virtual void Initialization() = 0;

    // Unlocks at most one power-up that a player at this level has reached, and tells whether it did.
    virtual bool CheckForUnlockPowerUp(int levelIndex) = 0;
    // Announces a fresh unlock. When the answer is false, no screen opened and the callback never runs.
    virtual Task<bool> CheckToShowPowerupUnlock(Callback<> closeCallBack) = 0;
    virtual const PowerUpConfigurationData* ConfigData() const = 0;
    virtual bool IsPowerUpActive() const = 0;
    virtual int PowerUpsCount() const = 0;
    virtual void RunPowerUp(ICellController& cell) = 0;
};

}  // namespace yumbo
