// Decides which tutorial comes next and says whether one is running.
#pragma once

#include <string>

#include "engine/core/Callback.h"
#include "engine/core/Task.h"

namespace yumbo {

enum class ETypeEvent;

// The live events that have a tutorial of their own.
enum class ETutorialEvent { None, KittyBank };

class ITutorialManager {
public:
    virtual ~ITutorialManager() = default;

    // Awaited once by the application root.
    virtual Task<> Initialization() = 0;

    virtual bool IsTutorialRuning() const = 0;
    // Chooses the next tutorial again from the player's level.
    virtual Task<> ResetTutorialLevel() = 0;
    virtual void OnSpotDone() = 0;
    virtual bool CheckForTutorailState(ETutorialEvent eventType) const = 0;
    // Shows it as soon as no other tutorial runs.
    virtual void ShowEventTutorial(ETutorialEvent eventType, const std::string& localizeKey, Callback<> onDone,
                                   float delayStart) = 0;
    virtual void CheckForOpenChestTutorial() = 0;
    // The event that starts the next tutorial, or `NoneTutorialSpot`.
    virtual ETypeEvent GetTutorialEventTrigger() = 0;
};

}  // namespace yumbo
