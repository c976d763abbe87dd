#pragma once

#include "framework/events/CMessenger.h"
#include "framework/input/TouchQueries.h"

namespace yumbo {

// A bus of input events for any enumeration of ids, with the touch queries that find what was tapped.
template <class T>
class FInputSystem : public TouchQueries {
public:
    template <class... Args>
    void ListenToInput(T messageType, Callback<Args...> callEvent) {
        _inputMessenger.AddListener(messageType, std::move(callEvent));
    }

    template <class... Args>
    void BroadcastInput(T messageType, const Args&... values) {
        _inputMessenger.Broadcast(messageType, values...);
    }

    template <class... Args>
    void RemoveInputListener(T messageType, Callback<Args...> callEvent) {
        _inputMessenger.RemoveListener(messageType, std::move(callEvent));
    }

private:
    CMessenger<T> _inputMessenger;
};

}  // namespace yumbo
