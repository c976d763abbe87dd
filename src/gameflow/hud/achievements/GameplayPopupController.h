// Shows the points that live events count during play, on pooled views.
#pragma once

#include "engine/core/Object.h"
#include "gameflow/api/IGameplayPopupController.h"

namespace yumbo {

class GameplayPopupController final : public Object, public IGameplayPopupController {
public:
    GameplayPopupController();

    void Initialize() override {}
    void PopupAchievement(AchievementType type, int subType, Vec2 position, int itemCount, float scale) override;
};

}  // namespace yumbo
