// A weekday event as its button and its screen see it, whichever day it is.
#pragma once

#include "events/api/IGameEventController.h"
#include "events/weekdays/DailyData.h"

namespace yumbo {

class IDailyGameEventController : public virtual IGameEventController {
public:
    virtual const DailyData& GetDailyData() const = 0;
    virtual const DailyProgressData& GetDailyProgressData() const = 0;
    // In the level being played, or the last one.
    virtual int LastPointGained() const = 0;
    // Does nothing unless the requirement is met and the rewards are unclaimed.
    virtual void ClaimRewards() = 0;

    bool IsRequirePointsGained() const {
        return GetDailyProgressData().CurrentPoint >= GetDailyData().RequirementPoint;
    }
};

}  // namespace yumbo
