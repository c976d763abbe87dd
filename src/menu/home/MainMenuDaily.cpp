#include "menu/home/MainMenuDaily.h"

#include <utility>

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

// While the button is lent, a space of its size keeps its room in its column, where the buttons after it would
// otherwise move up under it, and the button keeps the size that its column gave it.
void MainMenuDaily::SetParent(Node& parent) {
    SetActivation(true);
    ui::RectTransform& rect = ui::RectOf(*_daily);
    const Rect place = rect.WorldRect();
    if (!_room) {
        _room = Node::Create("DailyRoom", &*_parent);
        ui::RectOf(*_room).EditSizing() = rect.GetSizing();
        ui::RectOf(*_room).SetSize(rect.Size());
        _room->SetSiblingIndex(_siblingIndex);
    }
    _daily->SetParent(&parent);
    ui::UpdateLayout(*_daily);
    if (const float width = rect.WorldRect().Width(); width > 0)
        _daily->SetLocalScale(_daily->LocalScale().x * place.Width() / width);
    _daily->SetPosition(place.Center());
}

void MainMenuDaily::ResetParent() {
    if (_room) Destroy(*std::exchange(_room, {}));
    _daily->SetParent(&*_parent, false);
    _daily->SetSiblingIndex(_siblingIndex);
    _daily->SetLocalScale(1);
    ui::RectOf(*_daily).SetAnchoredPosition({0, 0});
}

}  // namespace yumbo
