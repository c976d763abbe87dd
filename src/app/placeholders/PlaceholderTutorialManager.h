// Lets the game run until the real ITutorialManager is built.
#pragma once

#include "framework/events/ETypeEvent.h"
#include "framework/locator/CServiceLocator.h"
#include "gameflow/api/ITutorialManager.h"

namespace yumbo {

class PlaceholderTutorialManager final : public Object, public ITutorialManager {
public:
    PlaceholderTutorialManager() { CServiceLocator::Register<ITutorialManager>(this); }

    // The co_return makes this a coroutine that finishes without waiting for anything, so start-up
    // code can await it.
    Task<> Initialization() override { co_return; }
    bool IsTutorialRuning() const override { return {}; }
    Task<> ResetTutorialLevel() override { co_return; }
    void OnSpotDone() override {}
    bool CheckForTutorailState(ETutorialEvent) const override { return {}; }
    // Runs onDone before returning, so a flow that waits for the tutorial continues; callers must
    // have set whatever onDone reads before they call this.
    void ShowEventTutorial(ETutorialEvent, const std::string&, Callback<> onDone, float) override { onDone(); }
    void CheckForOpenChestTutorial() override {}
    ETypeEvent GetTutorialEventTrigger() override { return ETypeEvent::NoneTutorialSpot; }
};

}  // namespace yumbo
