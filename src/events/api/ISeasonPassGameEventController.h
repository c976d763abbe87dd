// The season pass as the shop sees it. Find it with IGameEventManager::GetEvent.
#pragma once

#include "engine/core/Task.h"
#include "events/api/IGameEventController.h"
#include "events/api/SeasonPassData.h"

namespace yumbo {

class ISeasonPassGameEventController : public virtual IGameEventController {
public:
    virtual const SeasonPassData& GetSeasonPassData() const = 0;
    virtual bool IsPurchased() const = 0;
    // Runs the purchase and shows its outcome. Does nothing outside the active window.
    virtual Task<> ActivateSeasonPass(Callback<> onActivateSuccess) = 0;
};

}  // namespace yumbo
