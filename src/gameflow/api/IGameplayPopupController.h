// Shows the "+1" that rises from the board when a live event counts a point.
#pragma once

#include "engine/core/Math.h"
#include "events/api/AchievementType.h"

namespace yumbo {

class IGameplayPopupController {
public:
    virtual ~IGameplayPopupController() = default;

    // Called once by the application root.
    virtual void Initialize() = 0;
    virtual void PopupAchievement(AchievementType type, int subType, Vec2 position, int itemCount, float scale) = 0;
};

}  // namespace yumbo
