// The events that one object listens to, kept so that all can be dropped at once. Unlike a plain listener, one that
// has been dropped no longer hears a broadcast that is already under way.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "board/api/IInputManager.h"
#include "framework/events/IEventManager.h"

namespace yumbo {

class Listeners {
public:
    template <class... Args>
    void Listen(EventFor<Args...> event, Callback<Args...> callback) {
        const Callback<Args...> guarded = Guard(std::move(callback));
        Events().ListenToEvent(event, guarded);
        _removals.push_back([=] { Events().RemoveEventListener(event, guarded); });
    }

    template <class... Args>
    void ListenToInput(EInputEvent input, Callback<Args...> callback) {
        const Callback<Args...> guarded = Guard(std::move(callback));
        Inputs().ListenToInput(input, guarded);
        _removals.push_back([=] { Inputs().RemoveInputListener(input, guarded); });
    }

    // The level is left or given up.
    void ListenToLevelEnd(const Callback<>& callback);

    bool IsListening() const { return !_removals.empty(); }
    void Clear();

private:
    template <class... Args>
    Callback<Args...> Guard(Callback<Args...> callback) {
        if (!_token) _token = std::make_shared<bool>();
        return Unowned([callback, token = std::weak_ptr(_token)](Args... values) {
            if (!token.expired()) callback(values...);
        });
    }

    std::shared_ptr<bool> _token;
    std::vector<std::function<void()>> _removals;
};

}  // namespace yumbo
