// One running live event. The event manager owns it, and keeps it after it has expired.
#pragma once

#include <string>

#include "engine/core/Signal.h"
#include "events/api/GameEventData.h"
#include "events/api/GameEventType.h"

namespace yumbo {

class IGameEventManager;
class IGameEventStaticData;
class IGameEventUI;

class IGameEventController {
public:
    virtual ~IGameEventController() = default;

    // The countdown's text, each second of the active window; then OnTimerDone once.
    virtual Signal<std::string>& OnTimerTick() = 0;
    virtual Signal<>& OnTimerDone() = 0;

    virtual GameEventType Type() const = 0;
    virtual IGameEventManager& Manager() const = 0;
    virtual const GameEventData& Data() const = 0;
    virtual const IGameEventStaticData& StaticData() const = 0;
    // Whether the player gets to see it: in the preview, active and ended windows alike.
    virtual bool IsAvailable() const = 0;
    virtual bool EventComplete() const = 0;

    virtual void SetUI(IGameEventUI& gameEventUI) = 0;
    // Passed on to the event's button while the event is available; otherwise they call back at once.
    virtual void ShowEventEffect(Callback<> done) = 0;
    virtual void ShowEventPopup(Callback<> done) = 0;
    virtual void ShowEventTutorial(Callback<> done) = 0;

    // `now` is UTC. Each window includes its beginning and excludes its end.
    virtual bool IsPreviewTime(DateTime now) const = 0;
    virtual bool IsActiveTime(DateTime now) const = 0;
    virtual bool IsEndedTime(DateTime now) const = 0;
    virtual bool IsExpiredTime(DateTime now) const = 0;
    // To StartTime, EndTime and ExpireTime; negative once past.
    virtual TimeSpan GetTimeUntilStart(DateTime now) const = 0;
    virtual TimeSpan GetTimeUntilActive(DateTime now) const = 0;
    virtual TimeSpan GetTimeUntilExpire(DateTime now) const = 0;
    // What the countdown shows, in whole seconds.
    virtual TimeSpan CalculateRemainTime() const = 0;

    virtual void ResetProgressData() = 0;
    // Before the goods of a purchase are granted: marks one of the event's own products as bought, on the disk, and
    // tells whether the mark is there. A purchase that cannot be marked waits in the store, which offers it again.
    virtual bool MarkPurchase(const std::string& productId) { return true; }
};

}  // namespace yumbo
