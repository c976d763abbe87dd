// One running live event. The event manager owns it.
#pragma once

#include "engine/core/Callback.h"
#include "events/api/GameEventType.h"

namespace yumbo {

class IGameEventStaticData;
class IGameEventUI;

class IGameEventController {
public:
    virtual ~IGameEventController() = default;

    virtual GameEventType Type() const = 0;
    virtual const IGameEventStaticData& StaticData() const = 0;
    virtual bool IsAvailable() const = 0;

    virtual void SetUI(IGameEventUI& gameEventUI) = 0;
    // Passed on to the event's button while the event is available; otherwise they call back at once.
    virtual void ShowEventEffect(Callback<> done) = 0;
    virtual void ShowEventPopup(Callback<> done) = 0;
    virtual void ShowEventTutorial(Callback<> done) = 0;
};

}  // namespace yumbo
