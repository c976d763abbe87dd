#include "menu/home/MainMenuDaily.h"

#include "engine/ui/Button.h"
#include "framework/locator/CServiceLocator.h"
#include "gameflow/api/ITimeManager.h"
#include "player/api/IPlayerProfile.h"

namespace yumbo {

void MainMenuDaily::Initialization(Node& button, Callback<> action) {
    _daily = button;
    _parent = button.Parent();
    _siblingIndex = button.SiblingIndex();
    button.Require<ui::Button>().SetOnClick(action);
    Service<ITimeManager>().MentionTimeObject(DAILY_TIME_KEY);
    CheckHaveDaily();
}

void MainMenuDaily::CheckHaveDaily() {
    SetActivation(Service<IPlayerProfile>().GetCurrentLevel() >= kUnlockLevel &&
                  Service<ITimeManager>().UpdateTimeCycle(DAILY_TIME_KEY) > DAILY_TIME);
}

void MainMenuDaily::UseDaily() {
    Service<ITimeManager>().StartTimeCycle(DAILY_TIME_KEY);
    SetActivation(false);
}

void MainMenuDaily::SetParent(Node& parent) {
    SetActivation(true);
    ui::RectTransform& rect = ui::RectOf(*_daily);
    const Vec2 place = rect.WorldCenter();
    _daily->SetParent(&parent);
    ui::UpdateLayout(*_daily);
    _daily->SetPosition(place);
}

void MainMenuDaily::ResetParent() {
    _daily->SetParent(&*_parent, false);
    _daily->SetSiblingIndex(_siblingIndex);
    _daily->SetLocalScale(1);
    ui::RectOf(*_daily).SetAnchoredPosition({0, 0});
}

}  // namespace yumbo
