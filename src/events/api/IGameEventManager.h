// Loads the live events, owns their controllers, and saves and syncs their progress.
#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Task.h"
#include "events/api/IGameEventController.h"

namespace yumbo {

class IGameEventSettings;

class IGameEventManager {
public:
    virtual ~IGameEventManager() = default;

    // Called once by the application root. The events load while start-up goes on; OnAllEventsLoaded says when they are
    // there.
    virtual void Initialize() = 0;

    virtual const IGameEventSettings* Settings() const = 0;
    // The running events, in the order they were made.
    virtual std::vector<IGameEventController*> Events() const = 0;
    // The first running event that is a T and, if a name is given, has that name. Null if there is none.
    template <class T>
    T* GetEvent(std::string_view name = {}) const {
        for (IGameEventController* event : Events()) {
            auto* match = dynamic_cast<T*>(event);
            if (match && (name.empty() || event->Data().Name == name)) return match;
        }
        return nullptr;
    }

    // Tells every event that a level has ended.
    virtual void SaveProgress(bool isLevelWin) = 0;
    virtual Task<> SyncProgressData() = 0;
    virtual Task<> SendSeasonPassActive() = 0;
    virtual void ClearProgressData() = 0;
};

}  // namespace yumbo
