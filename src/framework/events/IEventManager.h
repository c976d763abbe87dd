#pragma once

#include "framework/events/CMessenger.h"
#include "framework/events/EventPayloads.h"

namespace yumbo {

// Wraps an id that is only known at run time; its arguments are then checked at run time too.
struct UncheckedEvent {
    ETypeEvent id;
};

// An event id that only compiles when the event carries exactly these values.
template <class... Values>
struct EventOf {
    consteval EventOf(ETypeEvent event) : id(event) {
        if (!EventCarries<std::tuple<Values...>>(event)) ArgumentsDifferFromThoseInEventPayloads_h();
    }
    EventOf(UncheckedEvent event) : id(event.id) {}

    ETypeEvent id;

private:
    static void ArgumentsDifferFromThoseInEventPayloads_h() {}
};

// Events without arguments are often chosen by data, so any id is taken.
template <>
struct EventOf<> {
    EventOf(ETypeEvent event) : id(event) {}

    ETypeEvent id;
};

template <class... Args>
using EventFor = std::type_identity_t<EventOf<Payload<Args>...>>;

// The application's event bus. EventPayloads.h lists what each event carries.
//
//     Events().ListenToEvent(ETypeEvent::OnWinGamePlay, Bind(this, &Chests::OnWin));
//     Events().BroadcastEvent(ETypeEvent::OnWinGamePlay, level, score);
//     Events().BroadcastEvent<Item*, Vec2>(ETypeEvent::OnItemCollect, this, position);  // converts the arguments
class IEventManager {
public:
    virtual ~IEventManager() = default;

    // A callback that is added twice is called twice. One whose owner is gone is dropped.
    template <class... Args>
    void ListenToEvent(EventFor<Args...> messageType, Callback<Args...> callEvent) {
        Messenger().AddListener(messageType.id, std::move(callEvent));
    }

    template <class... Args>
    void BroadcastEvent(EventFor<Args...> messageType, const Args&... values) {
        Messenger().Broadcast(messageType.id, values...);
    }

    // Throws when the event has no listener at all, so remove only what was added.
    template <class... Args>
    void RemoveEventListener(EventFor<Args...> messageType, Callback<Args...> callEvent) {
        Messenger().RemoveListener(messageType.id, std::move(callEvent));
    }

private:
    virtual CMessenger<ETypeEvent>& Messenger() = 0;
};

IEventManager& Events();

}  // namespace yumbo
