// Loads the live events, owns their controllers, and saves and syncs their progress.
#pragma once

#include <vector>

#include "engine/core/Task.h"

namespace yumbo {

class IGameEventController;
class IGameEventSettings;

class IGameEventManager {
public:
    virtual ~IGameEventManager() = default;

    // Called once by the application root. The events load while start-up goes on.
    virtual void Initialize() = 0;

    virtual const IGameEventSettings* Settings() const = 0;
    // The running events, in the order they were made.
    virtual std::vector<IGameEventController*> Events() const = 0;

    // Tells every event that a level has ended.
    virtual void SaveProgress(bool isLevelWin) = 0;
    virtual Task<> SyncProgressData() = 0;
    virtual Task<> SendSeasonPassActive() = 0;
    virtual void ClearProgressData() = 0;
};

}  // namespace yumbo
