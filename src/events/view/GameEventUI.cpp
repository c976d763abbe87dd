/*
 * Ties a home-page button to its event: finds the controller, follows the event's availability and
 * keeps the time label right. While the event is active the timer's ticks write the countdown;
 * Update compares windows and redraws everything when one gives way to the next. Initialize must
 * run before anything that reads Event(), which dereferences the controller.
 */
#include "events/view/GameEventUI.h"

#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "events/api/IGameEventManager.h"
#include "framework/events/IEventManager.h"
#include "framework/locator/CServiceLocator.h"
#include "look/Text.h"

namespace yumbo {

bool GameEventWidget::IsShow() const { return GetNode().ActiveSelf(); }

void GameEventWidget::Initialize() {
    _controller = Service<IGameEventManager>().GetEvent<GameEventController>(EnumName(_eventType));
    // OnEnable does nothing until the controller is set, so a widget that is already active
    // subscribes here. An inactive one subscribes when it is enabled.
    if (IsActiveAndEnabled()) SubscribeToTimer();
    AddListeners();
    FollowWindow();
}

void GameEventWidget::AddListeners() {
    using enum ETypeEvent;
    for (const ETypeEvent id : {OnMainMenuShowUp, OnRefreshProgress, OnSyncedProgressEventData}) {
        Events().ListenToEvent(id, Bind(this, &GameEventWidget::CheckActivateStatus));
    }
    Events().ListenToEvent(OnSyncedProgressEventData, Bind(this, &GameEventWidget::UpdateUI));
    _parts.button->SetOnClick(Bind(this, &GameEventWidget::OnClickButton));
}

void GameEventWidget::CheckActivateStatus() {
    const bool isAvailable = Event().IsAvailable();
    if (isAvailable != IsShow()) isAvailable ? Show() : Hide();
}

void GameEventWidget::Show() { GetNode().SetActive(true); }

void GameEventWidget::Hide() {
    GetNode().SetActive(false);
    // Releases a caller whose effect can no longer play to its end.
    FinishEffect();
}

void GameEventWidget::SetTimer(const std::string& timerText) {
    if (_parts.remainTimeText) _parts.remainTimeText->SetText(timerText);
}

GameEventWidget::Window GameEventWidget::CurrentWindow() const {
    const DateTime now = DateTime::UtcNow();
    if (Event().IsExpiredTime(now)) return Window::Expired;
    if (Event().IsPreviewTime(now)) return Window::Preview;
    if (Event().IsActiveTime(now)) return Window::Active;
    return Event().IsEndedTime(now) ? Window::Ended : Window::Before;
}

void GameEventWidget::ShowWindow() {
    const Window window = CurrentWindow();
    if (window == Window::Active) return SetTimer(Event().CountdownText());
    // Relies on the order of the enum: Before and Preview read as not started, Ended and Expired
    // as finished.
    if (_parts.remainTimeText)
        _parts.remainTimeText->Set(window <= Window::Preview ? LOCALIZEKEY_NOT_STARTED : LOCALIZEKEY_FINISHED);
}

bool GameEventWidget::BeginEffect(Callback<> doneCallBack) {
    // An effect still running is finished first, so its caller is not lost when the new callback
    // takes its place.
    FinishEffect();
    _onEffectDone = std::move(doneCallBack);
    if (GetNode().ActiveInHierarchy()) return true;
    FinishEffect();
    return false;
}

void GameEventWidget::OnEnable() {
    if (!_controller) return;
    SubscribeToTimer();
    if (CurrentWindow() == Window::Active) ShowWindow();
}

void GameEventWidget::SubscribeToTimer() {
    Event().OnTimerTick().Add(Bind(this, &GameEventWidget::SetTimer));
    Event().OnTimerDone().Add(Bind(this, &GameEventWidget::UpdateUI));
}

void GameEventWidget::OnDisable() {
    if (!_controller) return;
    // Mirrors SubscribeToTimer; a handler left out here would be added again at the next enable.
    Event().OnTimerTick().Remove(Bind(this, &GameEventWidget::SetTimer));
    Event().OnTimerDone().Remove(Bind(this, &GameEventWidget::UpdateUI));
}

// No countdown runs outside the active window, so nothing else would tell that the event has begun or expired.
void GameEventWidget::Update() {
    if (_controller && CurrentWindow() != _drawnWindow) FollowWindow();
}

void GameEventWidget::FollowWindow() {
    // Recorded first, so that Update does not take the same change for a new one in the next
    // frame.
    _drawnWindow = CurrentWindow();
    Event().TickReaminTime();
    CheckActivateStatus();
    ShowWindow();
    UpdateUI();
}

}  // namespace yumbo
