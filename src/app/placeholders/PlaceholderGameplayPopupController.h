// Lets the game run until the real IGameplayPopupController is built.
#pragma once

#include "framework/locator/CServiceLocator.h"
#include "gameflow/api/IGameplayPopupController.h"

namespace yumbo {

class PlaceholderGameplayPopupController final : public Object, public IGameplayPopupController {
public:
    PlaceholderGameplayPopupController() { CServiceLocator::Register<IGameplayPopupController>(this); }

    void Initialize() override {}
    void PopupAchievement(AchievementType, int, Vec2, int, float) override {}
};

}  // namespace yumbo
