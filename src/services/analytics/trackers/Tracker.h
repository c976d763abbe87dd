// The base of the small listeners that turn what they hear on the two buses into analytics reports. A tracker lists its
// listeners once, in `Listen`; the base removes the same ones when it stops.
#pragma once

#include <functional>
#include <vector>

#include "board/api/IInputManager.h"
#include "engine/core/Object.h"
#include "engine/core/Signal.h"
#include "framework/events/IEventManager.h"
#include "services/api/IFAnalytics.h"

namespace yumbo {

class ITracker {
public:
    virtual ~ITracker() = default;

    virtual bool IsTracking() const = 0;
    // Each does nothing when the tracker is already in that state.
    virtual void StartTracking() = 0;
    virtual void StopTracking() = 0;
};

class Tracker : public Object, public ITracker {
public:
    bool IsTracking() const final { return _isTracking; }
    void StartTracking() final;
    void StopTracking() final;

protected:
    static IFAnalytics& Analytics();
    static int CurrentLevel();
    static std::string MarketName();

    virtual void Listen() = 0;

    template <class... Args>
    void Hear(EventFor<Args...> event, Callback<Args...> listener) {
        Events().ListenToEvent(event, listener);
        _removals.emplace_back([=] { Events().RemoveEventListener(event, listener); });
    }

    template <class... Args>
    void HearInput(EInputEvent input, Callback<Args...> listener) {
        Inputs().ListenToInput(input, listener);
        _removals.emplace_back([=] { Inputs().RemoveInputListener(input, listener); });
    }

    template <class... Args>
    void HearSignal(Signal<Args...>& signal, Callback<Args...> listener) {
        signal.Add(listener);
        _removals.emplace_back([&signal, listener] { signal.Remove(listener); });
    }

private:
    std::vector<std::function<void()>> _removals;
    bool _isTracking = false;
};

}  // namespace yumbo
