#include "events/weekdays/DailyUI.h"

#include "events/weekdays/DailyScreen.h"
#include "events/weekdays/IDailyGameEventController.h"
#include "framework/events/IEventManager.h"
#include "framework/screens/IUIManagement.h"

namespace yumbo {

IDailyGameEventController& DailyUI::Daily() const { return dynamic_cast<IDailyGameEventController&>(Event()); }

void DailyUI::Initialize() {
    PointsWidget::Initialize();
    SetupScreen();
}

void DailyUI::AddListeners() {
    PointsWidget::AddListeners();
    Events().ListenToEvent(ETypeEvent::OnDailyEventUpdate, Bind(this, &DailyUI::UpdateUI));
    Events().ListenToEvent(ETypeEvent::OnDailyEventUpdate, Bind(this, &DailyUI::CheckActivateStatus));
}

PointsWidget::Points DailyUI::GetPoints() const {
    const auto& daily = Daily();
    return {daily.GetDailyProgressData().CurrentPoint, daily.GetDailyData().RequirementPoint, daily.LastPointGained(),
            daily.IsRequirePointsGained()};
}

void DailyUI::SetupScreen() {
    if (!IsRunningAtHome()) return;
    Daily().IsRequirePointsGained() ? ShowScreen(false, {}) : PrepareUnseen(Event().Data().Name);
}

Task<> DailyUI::ShowScreen(bool closePreviouseScreen, Callback<> doneCallBack) {
    const auto screen =
        co_await Screens().ShowAsync<DailyScreen>(Event().Data().Name, {.closePreviouseScreen = closePreviouseScreen});
    EnableButton();
    screen->UpdateUI(doneCallBack);
}

}  // namespace yumbo
