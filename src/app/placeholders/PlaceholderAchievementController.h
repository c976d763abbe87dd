// Lets the game run until the real IAchievementController is built.
#pragma once

#include "events/api/IAchievementController.h"
#include "framework/locator/CServiceLocator.h"

namespace yumbo {

// Answers as if the player had no achievements, and registers itself as the service when
// constructed.
class PlaceholderAchievementController final : public Object, public IAchievementController {
public:
    PlaceholderAchievementController() { CServiceLocator::Register<IAchievementController>(this); }

    void Initialize() override {}
    // The interface returns a reference, so the empty list has to be a member; a local one would
    // be gone on return.
    const std::vector<AchievementData>& AchievementDatas() const override { return _none; }
    std::vector<AchievementData> GetGainedAchievements() const override { return {}; }

private:
    std::vector<AchievementData> _none;
};

}  // namespace yumbo
