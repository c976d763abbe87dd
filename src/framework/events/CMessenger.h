#pragma once

#include <string>

#include "framework/events/ListenerTable.h"

namespace yumbo {

// Passes messages, keyed by an enumeration, to their listeners in the order in which they were added. All listeners
// and broadcasts of one id must have the same argument types, or the call throws. Listeners whose owner is gone are
// skipped. Error messages name an id with `EventName(id)` where the enumeration has such a function.
template <class EventType>
class CMessenger {
public:
    template <class... Args>
    void AddListener(EventType eventType, Callback<Args...> handler) {
        _table.Add(Key(eventType), std::make_shared<CallbackListener<Args...>>(std::move(handler)));
    }

    // Throws when the id has no listener at all; a handler that is not among its listeners is no error.
    template <class... Args>
    void RemoveListener(EventType eventType, Callback<Args...> handler) {
        _table.Remove(Key(eventType), CallbackListener<Args...>(std::move(handler)));
    }

    template <class... Args>
    void Broadcast(EventType eventType, const Args&... values) const {
        Deliver<Payload<Args>...>(eventType, AsPayload(values)...);
    }

    void ClearListener(EventType message) { _table.Clear(Key(message)); }
    void MarkAsPermanent(EventType eventType) { _table.MarkAsPermanent(Key(eventType)); }
    // Drops the listeners of every id that is not permanent.
    void Cleanup() { _table.Cleanup(); }
    void PrintEventTable() const { _table.Print(); }

private:
    template <class... Values>
    void Deliver(EventType eventType, const Values&... values) const {
        using Typed = ListenerOf<Values...>;
        const auto listeners = _table.ListenersFor(Key(eventType), typeid(Typed));
        if (!listeners) return;
        for (const auto& listener : *listeners) static_cast<const Typed&>(*listener).Hear(values...);
    }

    // Copies only a text that is not a string yet.
    template <class T>
    static decltype(auto) AsPayload(const T& value) {
        if constexpr (std::is_same_v<T, Payload<T>>) {
            return value;
        } else {
            return Payload<T>(value);
        }
    }

    static int Key(EventType eventType) { return static_cast<int>(eventType); }

    static std::string NameOf(int key) {
        if constexpr (requires(EventType id) { EventName(id); }) {
            return std::string(EventName(static_cast<EventType>(key)));
        } else {
            return std::to_string(key);
        }
    }

    ListenerTable _table{&NameOf};
};

}  // namespace yumbo
