/*
 * Forwards its calls to a messenger of its own, so its listeners never mix with those of another
 * bus. Argument types are compared only at run time: a call whose types differ from those of the
 * id's listeners throws.
 */
#pragma once

#include "framework/events/CMessenger.h"

namespace yumbo {

// A private event bus for any enumeration of ids.
template <class T>
class FEventSystem {
public:
    template <class... Args>
    void ListenToEvent(T messageType, Callback<Args...> callEvent) {
        _eventMessenger.AddListener(messageType, std::move(callEvent));
    }

    template <class... Args>
    void BroadcastEvent(T messageType, const Args&... values) {
        _eventMessenger.Broadcast(messageType, values...);
    }

    template <class... Args>
    void RemoveEventListener(T messageType, Callback<Args...> callEvent) {
        _eventMessenger.RemoveListener(messageType, std::move(callEvent));
    }

    void ClearListener(T messageType) { _eventMessenger.ClearListener(messageType); }

private:
    CMessenger<T> _eventMessenger;
};

}  // namespace yumbo
