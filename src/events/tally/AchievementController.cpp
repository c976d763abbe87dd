/*
 * Registers itself as the achievement service and sums the achievements announced by event, with
 * one entry for each type. A win or a retreat from the level empties the list, so totals never
 * carry over from a finished level.
 */
#include "events/tally/AchievementController.h"

#include <algorithm>

#include "board/api/IInputManager.h"
#include "engine/core/Saturating.h"
#include "framework/events/IEventManager.h"
#include "framework/locator/CServiceLocator.h"
#include "presentation/api/ISpriteDataBase.h"

namespace yumbo {

AchievementController::AchievementController() { CServiceLocator::Register<IAchievementController>(this); }

void AchievementController::Initialize() {
    Events().ListenToEvent(ETypeEvent::OnAchievementGained, Bind(this, &AchievementController::AddAchievement));
    Events().ListenToEvent(ETypeEvent::OnWin, Bind(this, &AchievementController::Clear));
    Inputs().ListenToInput(EInputEvent::RetireGamePlayClick, Bind(this, &AchievementController::Clear));
}

std::vector<AchievementData> AchievementController::GetGainedAchievements() const {
    std::vector<AchievementData> gained = _achievementDatas;
    // Works on a copy; entries at zero or below stay in the stored list.
    std::erase_if(gained, [](const AchievementData& entry) { return entry.AchievementCount <= 0; });
    return gained;
}

void AchievementController::AddAchievement(AchievementType type, int count) {
    if (type == AchievementType::None) return;
    const auto entry = std::ranges::find(_achievementDatas, type, &AchievementData::AchievementType);
    if (entry != _achievementDatas.end()) {
        // Gains of 3 and then 2 leave one entry of 5, and a sum too large for an int stops at the
        // limit. The sprite is looked up only for a new entry.
        entry->AchievementCount = SaturatingAdd(entry->AchievementCount, count);
    } else {
        _achievementDatas.push_back({type, count, Service<ISpriteDataBase>().GetAchievementSprite(type)});
    }
}

}  // namespace yumbo
