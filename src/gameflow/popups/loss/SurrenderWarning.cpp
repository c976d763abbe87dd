/*
 * Works out what giving up would cost, shows it, and carries it out. IsAnythingAtStake has to be
 * asked before PayForSurrender, which ends the streak that the answer depends on. Retire comes
 * last and hands over to the level and the live events.
 */
#include "gameflow/popups/loss/SurrenderWarning.h"

#include "board/api/IInputManager.h"
#include "engine/ui/Image.h"
#include "events/api/IAchievementController.h"
#include "events/api/IGameEventManager.h"
#include "gameflow/api/ReportCurrency.h"
#include "look/Text.h"
#include "player/api/IPlayerProfile.h"

namespace yumbo {
namespace {

constexpr const char* LocalizeKey_CrownRushAchievement = "IfYouSurrenderYouWillLoseCrownAchievement";
constexpr const char* LocalizeKey_Achievement = "IfYouSurrenderYouWillLoseAchievement";
constexpr const char* LocalizeKey_CrownRush = "IfYouSurrenderYouWillLoseCrown";

// Level 0 is already a streak; a negative level means there is none.
bool HaveCrownRush() { return Service<IPlayerProfile>().CrownRushLevel() >= 0; }
std::vector<AchievementData> Gained() { return Service<IAchievementController>().GetGainedAchievements(); }

}  // namespace

void AchievementUI::Setup(const Sprite& sprite, int count) {
    _image->SetSprite(sprite);
    _achievementCount->Set(look::Digits(count));
}

bool SurrenderWarning::IsAnythingAtStake() { return HaveCrownRush() || !Gained().empty(); }

void SurrenderWarning::PayForSurrender() {
    // The streak is reset before the event, so a listener that reads the profile finds it ended.
    Service<IPlayerProfile>().ResetCrownRushLevel(false);
    Events().BroadcastEvent(ETypeEvent::OnCrownRushDisable);
    if (Service<IPlayerProfile>().SpendsLives()) ReportCurrency("Life", -1, "GamePlay", "EndMove");
}

void SurrenderWarning::Retire() {
    Inputs().BroadcastInput(EInputEvent::RetireGamePlayClick);
    Service<IGameEventManager>().SaveProgress(false);
}

void SurrenderWarning::ShowCrownAchievement() {
    const bool haveCrownRush = HaveCrownRush();
    const std::vector<AchievementData> gained = Gained();
    _crownRushImage->SetActive(haveCrownRush);
    _withoutCrownRushGO->SetActive(!haveCrownRush);
    // Goes over the rows rather than the points, so rows left from an earlier showing are hidden.
    // With two kinds gained and six rows, rows 0 and 1 are filled and rows 2 to 5 switched off.
    for (size_t i = 0; i < _achievementUIs.size(); ++i) {
        _achievementUIs[i]->GetNode().SetActive(i < gained.size());
        if (i < gained.size()) _achievementUIs[i]->Setup(gained[i].AchievementSptite, gained[i].AchievementCount);
    }
    // A streak with no points names the crown alone, and a streak with points names both. Without
    // a streak the text speaks of points even if there are none, so callers check
    // IsAnythingAtStake first.
    _achievementText->Set(!haveCrownRush   ? LocalizeKey_Achievement
                          : gained.empty() ? LocalizeKey_CrownRush
                                           : LocalizeKey_CrownRushAchievement);
    // Switched on last, when the contents are already right.
    GetNode().SetActive(true);
}

void SurrenderWarning::Hide() { GetNode().SetActive(false); }

}  // namespace yumbo
