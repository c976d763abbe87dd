// Adds up what the live events announce during a level, and forgets it when the level is won or given up. The
// application root owns it.
#pragma once

#include "engine/core/Object.h"
#include "events/api/IAchievementController.h"

namespace yumbo {

class AchievementController final : public Object, public IAchievementController {
public:
    AchievementController();

    void Initialize() override;
    const std::vector<AchievementData>& AchievementDatas() const override { return _achievementDatas; }
    std::vector<AchievementData> GetGainedAchievements() const override;

private:
    void AddAchievement(AchievementType type, int count);
    void Clear() { _achievementDatas.clear(); }

    std::vector<AchievementData> _achievementDatas;
};

}  // namespace yumbo
