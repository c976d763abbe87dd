#pragma once

#include "engine/core/Object.h"
#include "framework/events/IEventManager.h"

namespace yumbo {

// The one event bus. The application root owns it; it registers itself as IEventManager.
class EventManager : public Object, public IEventManager {
public:
    EventManager();

private:
    CMessenger<ETypeEvent>& Messenger() override { return _eventMessenger; }

    CMessenger<ETypeEvent> _eventMessenger;
};

}  // namespace yumbo
