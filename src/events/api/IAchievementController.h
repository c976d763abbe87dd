// The tally of live-event points gathered in the current level: what the player loses by giving up.
#pragma once

#include <vector>

#include "engine/gfx/Sprite.h"
#include "events/api/AchievementType.h"

namespace yumbo {

struct AchievementData {
    yumbo::AchievementType AchievementType = yumbo::AchievementType::None;
    int AchievementCount = 0;
    Sprite AchievementSptite;
};

class IAchievementController {
public:
    virtual ~IAchievementController() = default;

    // Called once by the application root.
    virtual void Initialize() = 0;

    // One entry for each kind, in the order first gained.
    virtual const std::vector<AchievementData>& AchievementDatas() const = 0;
    // Those with a count above 0.
    virtual std::vector<AchievementData> GetGainedAchievements() const = 0;
};

}  // namespace yumbo
