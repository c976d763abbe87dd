// A live event's button on the home page.
#pragma once

#include "engine/core/Callback.h"
#include "events/api/GameEventType.h"

namespace yumbo {

class IGameEventUI {
public:
    virtual ~IGameEventUI() = default;

    virtual GameEventType EventType() const = 0;
    // Called once by the home page, with the button switched off, just before the controller gets it.
    virtual void Initialize() = 0;

    // Each calls back when it is over, or at once if there is nothing to show.
    virtual void ShowEffect(Callback<> doneCallBack) = 0;
    virtual void ShowPopup(Callback<> doneCallBack) = 0;
    virtual void ShowTutorial(Callback<> doneCallBack) = 0;
};

}  // namespace yumbo
