/*
 * Keeps the header's lives and its timer in step with the profile and the heart manager. Events
 * bring each change, while OnEnable reads the present state afresh. ShowCount chooses between the
 * number and the unlimited picture, and ShowTime writes the one label that the word for full and
 * both timers share. ShowCount therefore comes first and a timer after it, or the word could
 * replace the time.
 */
#include "menu/header/MainMenuLivesPanel.h"

#include "framework/events/IEventManager.h"
#include "framework/locator/CServiceLocator.h"
#include "framework/screens/IUIManagement.h"
#include "framework/utility/TextUtillity.h"
#include "gameflow/api/IHeartManager.h"
#include "menu/api/IMainMenuManagement.h"
#include "player/api/IPlayerProfile.h"
#include "player/api/Localized.h"

namespace yumbo {
namespace {

// Font sizes for the one label: the longer the text, the smaller it is, down to the timer with
// hours.
constexpr float kFullSize = 61;
constexpr float kRefillTimerSize = 50;
constexpr float kUnlimitedTimerSize = 33;

int Lives() { return static_cast<int>(Service<IPlayerProfile>().HeartCount()); }
bool IsFull() { return Lives() >= Service<IHeartManager>().MaxHeartCount(); }
bool IsUnlimited() { return !Service<IPlayerProfile>().SpendsLives(); }

// GetRemainHeartTime is taken as the time already gone in the cycle: with a cycle of 1800 and 600
// gone, 1200 seconds are left. An overrun cycle gives 0, not a negative time.
int RefillSecondsLeft() {
    const auto& hearts = Service<IHeartManager>();
    return std::max(0, hearts.HeartRestoreCycle() - hearts.GetRemainHeartTime());
}

}  // namespace

void MainMenuLivesPanel::Awake() {
    Events().ListenToEvent(ETypeEvent::UpdateHeartTimer, Bind(this, &MainMenuLivesPanel::UpdateRemainignTime));
    Events().ListenToEvent(ETypeEvent::UpdateUnlimitHeartTimer,
                           Bind(this, &MainMenuLivesPanel::UpdateUnlimitHeartTime));
    Events().ListenToEvent(ETypeEvent::OnHeartCountChange, Bind(this, &MainMenuLivesPanel::OnHeartCountChange));
    ShowCount(Lives(), IsUnlimited());
}

void MainMenuLivesPanel::OnEnable() {
    // Before LayOut has filled the fields there is no label to write to; Awake shows the first
    // count.
    if (!_remainingTimeText) return;
    IsUnlimited() ? ShowUnlimited(Service<IHeartManager>().UnlimitedSecondsLeft()) : ShowRefill(RefillSecondsLeft());
}

void MainMenuLivesPanel::UpdateRemainignTime(int minutes, int seconds) {
    ShowRefill(minutes == 0 && seconds == 0 ? RefillSecondsLeft() : minutes * 60 + seconds);
}

void MainMenuLivesPanel::ShowRefill(int secondsLeft) {
    // A refill tick may still arrive while lives are unlimited, and must not overwrite that timer.
    if (IsUnlimited()) return;
    ShowCount(Lives(), false);
    // ShowCount has just written the word for full, which a time would replace.
    if (IsFull()) return;
    ShowTime(look::Shown(TextUtillity::ConvertFormatToTimerWithoutHour(secondsLeft / 60, secondsLeft % 60)),
             kRefillTimerSize);
}

void MainMenuLivesPanel::UpdateUnlimitHeartTime(int hour, int minutes, int seconds) {
    // All zeros mean that the unlimited time is over, so the number comes back.
    const bool isRunning = hour != 0 || minutes != 0 || seconds != 0;
    isRunning ? ShowUnlimited(hour * 3600 + minutes * 60 + seconds) : ShowCount(Lives(), false);
}

void MainMenuLivesPanel::ShowUnlimited(int secondsLeft) {
    ShowCount(Lives(), true);
    // 3725 seconds become 1 hour, 2 minutes and 5 seconds: 3725 / 60 is 62, and 62 % 60 leaves 2.
    ShowTime(look::Shown(TextUtillity::ConvertFormatToTimerWithHour(secondsLeft / 3600, secondsLeft / 60 % 60,
                                                                    secondsLeft % 60)),
             kUnlimitedTimerSize);
}

void MainMenuLivesPanel::OnHeartCountChange(int count, int) { ShowCount(count, IsUnlimited()); }

void MainMenuLivesPanel::ShowCount(int count, bool isUnlimited) {
    _unlimitSprite->SetActive(isUnlimited);
    _livesCountText->GetNode().SetActive(!isUnlimited);
    _livesCountText->Set(look::Digits(count));
    if (!isUnlimited && IsFull()) ShowTime(FULL_LIFVES, kFullSize);
}

void MainMenuLivesPanel::ShowTime(look::Words time, float textSize) {
    _remainingTimeText->Set(std::move(time));
    _remainingTimeText->SetFontSize(textSize);
}

void MainMenuLivesPanel::OnClick() {
    // Neither state has a life to wait for, so both get the same message in place of the screen.
    if (IsFull() || IsUnlimited()) {
        Service<IMainMenuManagement>().PopUpNotification(Localized("HeartIsFull"), MessagePopUpPlace::Up);
    } else {
        Screens().ShowAsync(OUTOFLIVESCREEN);
    }
}

}  // namespace yumbo
