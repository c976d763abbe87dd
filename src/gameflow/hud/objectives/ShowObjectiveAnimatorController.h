// Puts the events of the goals animation on the event bus.
#pragma once

#include "engine/scene/Component.h"
#include "framework/events/IEventManager.h"

namespace yumbo {

class ShowObjectiveAnimatorController final : public Component {
public:
    void ObjectiveFishOut() { Events().BroadcastEvent(ETypeEvent::ObjectiveFishOut); }
    void EndOfAnimation() { Events().BroadcastEvent(ETypeEvent::OnShowObjectiveEnded); }
};

}  // namespace yumbo
