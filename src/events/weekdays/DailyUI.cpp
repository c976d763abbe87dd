/*
 * Draws a weekday event's button from the event's points and opens the event's screen. A click and
 * ShowPopup both end in ShowScreen, which waits for the screen and then hands it the callback
 * through UpdateUI. Each OnDailyEventUpdate redraws the button and checks again whether it should
 * be active.
 */
#include "events/weekdays/DailyUI.h"

#include "events/weekdays/DailyScreen.h"
#include "events/weekdays/IDailyGameEventController.h"
#include "framework/events/IEventManager.h"
#include "framework/screens/IUIManagement.h"
#include "look/Text.h"

namespace yumbo {

// The interface derives virtually from IGameEventController, and static_cast cannot go down from a
// virtual base. An event of another kind throws std::bad_cast.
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

// Met, the gauge asks for the claim.
void DailyUI::ShowCount() {
    const Points points = GetPoints();
    _parts.badge->SetActive(points.isFull);
    _parts.sliderText->Set(
        points.isFull ? look::Words("Claim")
                      : look::Digits(fmt::format("{}/{}", std::min(points.current, points.target), points.target)));
}

void DailyUI::SetupScreen() {
    if (!IsRunningAtHome()) return;
    // A waiting claim opens the screen unasked; otherwise the screen is just built out of sight.
    Daily().IsRequirePointsGained() ? ShowScreen(false, {}) : PrepareUnseen(Event().Data().Name);
}

Task<> DailyUI::ShowScreen(bool closePreviouseScreen, Callback<> doneCallBack) {
    // The event's name selects the day's screen, since all seven share the class DailyScreen.
    const auto screen =
        co_await Screens().ShowAsync<DailyScreen>(Event().Data().Name, {.closePreviouseScreen = closePreviouseScreen});
    EnableButton();
    screen->UpdateUI(doneCallBack);
}

}  // namespace yumbo
