// The bus for what the player asks for: taps on the board, and buttons that change the game's state. It follows the
// event bus's rules, but argument types (see EInputEvent.h) are checked at run time.
//
//     Inputs().ListenToInput(EInputEvent::ContinuGamePlay, Bind(this, &LevelManager::AddRemainMove));
//     Inputs().BroadcastInput(EInputEvent::ContinuGamePlay, retryCount - 1);
#pragma once

#include "board/api/EInputEvent.h"
#include "framework/events/CMessenger.h"
#include "framework/locator/CServiceLocator.h"

namespace yumbo {

class IInputManager {
public:
    virtual ~IInputManager() = default;

    virtual bool IsWorldInputLock() const = 0;
    virtual void SetIsWorldInputLock(bool isLock) = 0;

    template <class... Args>
    void ListenToInput(EInputEvent messageType, Callback<Args...> callEvent) {
        Messenger().AddListener(messageType, std::move(callEvent));
    }

    template <class... Args>
    void BroadcastInput(EInputEvent messageType, const Args&... values) {
        Messenger().Broadcast(messageType, values...);
    }

    // Throws when the id has no listener at all, so remove only what was added.
    template <class... Args>
    void RemoveInputListener(EInputEvent messageType, Callback<Args...> callEvent) {
        Messenger().RemoveListener(messageType, std::move(callEvent));
    }

private:
    virtual CMessenger<EInputEvent>& Messenger() = 0;
};

inline IInputManager& Inputs() { return Service<IInputManager>(); }

}  // namespace yumbo
