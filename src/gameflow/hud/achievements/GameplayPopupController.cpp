/*
 * Fetches a pooled view, places it and fills it with the achievement's picture and the localized
 * count; the view then runs by itself.
 */
#include "gameflow/hud/achievements/GameplayPopupController.h"

#include "engine/scene/Node.h"
#include "framework/locator/CServiceLocator.h"
#include "framework/pools/IObjectsPool.h"
#include "gameflow/hud/achievements/GameplayPopupView.h"
#include "player/api/Localized.h"
#include "presentation/api/ISpriteDataBase.h"

namespace yumbo {

GameplayPopupController::GameplayPopupController() { CServiceLocator::Register<IGameplayPopupController>(this); }

void GameplayPopupController::PopupAchievement(AchievementType type, int, Vec2 position, int itemCount, float scale) {
    auto* view = Pools().GetObject<GameplayPopupView>(GameplayPopupView::kPoolName);
    // If the pool gives no view, the popup is simply left out.
    if (!view) return;
    // Must come before Setup, which measures the rise from the node's current position.
    view->GetNode().SetPosition(position);
    view->Setup(Service<ISpriteDataBase>().GetAchievementSprite(type), LocalizedNumber(itemCount), scale);
}

}  // namespace yumbo
