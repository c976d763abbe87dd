// The board's large one-off animations: the power-ups at work, the logo of a won level and its backdrop.
#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Math.h"

namespace yumbo {

class IAnimationManagement {
public:
    virtual ~IAnimationManagement() = default;

    // Returns how many seconds the logo stays.
    virtual float PlayLogoAnimation(Vec2 position) = 0;
    // Flies the hammer in; the action runs when its blow lands.
    virtual void SetHammerToTarget(Vec2 position, Callback<> derstroyAction) = 0;
    // Drops the oven down a column.
    virtual void PlayTrain(float xPosition) = 0;
    // Rolls the cutter along a row.
    virtual void PlayPizzaCutter(float yPosition) = 0;
    // The dark backdrop and the skip button of the celebration.
    virtual void ActivatePanels() = 0;
    virtual void DeactivatePanels() = 0;
};

}  // namespace yumbo
