/*
 * Shows either a button that asks the team for lives or a countdown to the next time asking is
 * allowed. StartTimer chooses between them from the time already passed, and a repeating task then
 * updates the countdown until it runs out and the button returns. The held task id tells whether a
 * countdown is under way.
 */
#include "social/chat/AskLivesControl.h"

#include "engine/core/Wait.h"
#include "framework/events/IEventManager.h"
#include "gameflow/api/ITimeManager.h"
#include "look/Kit.h"
#include "social/common/Prompts.h"
#include "social/common/SocialServices.h"

namespace yumbo {

using namespace social;

namespace {

constexpr const char* ASK_TIME_REQUEST = "AskTimeRequest";
constexpr const char* CANNOT_ASK_DONATE = "FullLiveStorage";
// Asking is refused from this count up: 8 lives may still ask, 9 may not.
constexpr int kFullLifeStorage = 9;

}  // namespace

void LayOut(AskLivesControl& control) {
    using namespace look;
    constexpr float kWidth = 370;
    const Element face = Row(Icon("ui/heart"), Label("AskTeamForLives")).Gap(kSmallGap);
    // Button and timer share one place and one width, so swapping them does not shift the layout.
    BuildOn(control.GetNode(), Stack(SmallButton(Primary, face, Bind(control, &AskLivesControl::OnAskHealth))
                                         .Named("Ask")
                                         .Width(kWidth)
                                         .Into(control._askButton),
                                     Timer().Width(kWidth).Into(control._timer).Into(control._textTime).Hidden()));
}

void AskLivesControl::Initialization() {
    Service<ITimeManager>().MentionTimeObject(ASK_TIME_REQUEST);
    Events().ListenToEvent(ETypeEvent::OnRemoveAllTask, Bind(this, &AskLivesControl::OnRemoveAllTask));
}

void AskLivesControl::ShowAskButton(bool show) {
    _askButton->GetNode().SetActive(show);
    _timer->SetActive(!show);
}

void AskLivesControl::StartTimer(double passedTime) {
    // Drops a countdown still running, so that two tasks never write to the same text.
    PauseTimer();
    const bool mayAsk = passedTime >= Player().AskLifeTimeLimit();
    ShowAskButton(mayAsk);
    if (mayAsk) return;
    // A negative time counts as 0, which gives the full wait.
    Service<ITimeManager>().StartTimeCycle(ASK_TIME_REQUEST, static_cast<int>(std::max(0.0, passedTime)));
    RunTimer();
}

void AskLivesControl::PauseTimer() { Tasks().RemoveTask(std::exchange(_timerTaskId, kNoTask)); }

bool AskLivesControl::CanAskForDonate() {
    if (Player().LiveCounts() < kFullLifeStorage) return true;
    Notify(CANNOT_ASK_DONATE);
    return false;
}

Task<> AskLivesControl::OnAskHealth() {
    // The ban is checked first, so a banned player gets no notice about full storage.
    if (Player().IsBan() || !CanAskForDonate()) co_return;
    _askButton->SetInteractable(false);
    Online().TryToAskForLife();
    // The button comes back after this wait, whatever the server answers.
    co_await Seconds(BUTTON_ENABLE_TIME);
    _askButton->SetInteractable(true);
}

void AskLivesControl::RunTimer() {
    _timerTaskId = Tasks().RepeadTaskUntil(this, [this] { return UpdateUnlimitTime(); });
}

bool AskLivesControl::UpdateUnlimitTime() {
    const int remaining = Player().AskLifeTimeLimit() - Service<ITimeManager>().UpdateTimeCycle(ASK_TIME_REQUEST);
    if (remaining < 1) {
        _textTime->Set("");
        // A running countdown never shows 0, so the next one is sure to write its first value.
        _shownSeconds = 0;
        // Returning true ends the task, so its id is forgotten here and OnRemoveAllTask will not
        // revive it.
        _timerTaskId = kNoTask;
        ShowAskButton(true);
        return true;
    }
    // Runs often but rewrites the text only when the second changes; 3725 seconds read 01 : 02 :
    // 05.
    if (std::exchange(_shownSeconds, remaining) != remaining) {
        const TimeSpan left = TimeSpan::FromSeconds(remaining);
        _textTime->Set(
            look::Digits(fmt::format("{:02} : {:02} : {:02}", left.Hours(), left.Minutes(), left.Seconds())));
    }
    return false;
}

void AskLivesControl::OnRemoveAllTask() {
    // A paused or finished countdown holds no id and stays stopped.
    if (_timerTaskId != kNoTask) RunTimer();
}

}  // namespace yumbo
