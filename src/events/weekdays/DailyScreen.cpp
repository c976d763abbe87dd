/*
 * Shows one weekday event's points, reward and remaining time, and takes the claim. Initialization
 * finds the event and subscribes to its timer and to OnDailyEventUpdate, and SetupUI then redraws
 * the whole screen from the event's data. The button calls UpdateUI after showing the screen: new
 * points start the slider's run, otherwise the screen is just redrawn. The run also ends in
 * SetupUI, which swaps the gauge for the claim button once the requirement is met.
 */
#include "events/weekdays/DailyScreen.h"

#include "engine/anim/Animator.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "events/api/IGameEventManager.h"
#include "events/weekdays/IDailyGameEventController.h"
#include "framework/events/IEventManager.h"
#include "framework/locator/CServiceLocator.h"
#include "framework/utility/TextUtillity.h"
#include "gameflow/api/IAudioManager.h"
#include "look/Text.h"
#include "market/api/RewardArt.h"
#include "market/rewards/RewardAmount.h"

namespace yumbo {
namespace {

constexpr float kSliderLerp = 0.9f;

}  // namespace

void DailyScreen::Initialization() {
    // The node's name picks the event, which lets one class serve all seven days.
    _daily = Service<IGameEventManager>().GetEvent<IDailyGameEventController>(GetNode().Name());
    _daily->OnTimerTick().Add(Bind(this, &DailyScreen::SetTimer));
    _daily->OnTimerDone().Add(Bind(this, &DailyScreen::SetupUI));
    Events().ListenToEvent(ETypeEvent::OnDailyEventUpdate, Bind(this, &DailyScreen::SetupUI));
    SetupUI();
}

Task<> DailyScreen::OnEnter() {
    // The entrance is not played again for a player who comes back to the screen.
    if (!IsComingBack() && GetNode().ActiveInHierarchy()) _animator->SetTrigger("show");
    SetChangableLocalizations();
    co_return;
}

void DailyScreen::Update() {
    if (!_daily->IsAvailable()) Close();
}

void DailyScreen::SetupUI() {
    // A run still under way would go on moving the slider after the values below are set.
    _sliderMove.Kill();
    // The mark for the next UpdateUI: with 3 remembered and 5 earned by then, the slider runs.
    _lastPointGained = _daily->GetDailyProgressData().CurrentPoint;
    SetVisual();
    SetLocalization();
}

void DailyScreen::SetVisual() {
    const bool isMet = _daily->IsRequirePointsGained();
    _claimButton->SetActive(isMet);
    _gauge->SetActive(!isMet);
    // With the requirement met, the exit button goes along with the gauge, which leaves the claim
    // button.
    _exitButton->SetActive(!isMet);
    _slider->SetRange(0, static_cast<float>(_daily->GetDailyData().RequirementPoint));
    _slider->SetValue(static_cast<float>(_daily->GetDailyProgressData().CurrentPoint));
}

void DailyScreen::SetLocalization() {
    const std::vector<Reward>& rewards = _daily->GetDailyData().Rewards;
    _reward->SetActive(!rewards.empty());
    // An event may come without rewards. The whole block is then hidden, and front() is not called
    // on an empty vector.
    if (!rewards.empty()) {
        _rewardImage->SetSprite(RewardSprite(rewards.front().RewardType));
        _rewardCountText->Set(AmountText(rewards.front().RewardType, rewards.front().RewardCount, LivesCount::Seconds));
    }
    SetChangableLocalizations();
}

void DailyScreen::SetChangableLocalizations() {
    const DailyData& data = _daily->GetDailyData();
    // The count is not capped here, so 12 points of 10 read "12 /10", but by then SetVisual has
    // hidden the gauge.
    _sliderText->Set(
        look::Digits(fmt::format("{} /{}", _daily->GetDailyProgressData().CurrentPoint, data.RequirementPoint)));
    _description->Set(_daily->IsRequirePointsGained() ? look::Words("EventComplete")
                                                      : look::Format(data.Name + "Description", data.RequirementPoint));
    // The end time itself already counts as finished.
    _remainTimeText->Set(DateTime::UtcNow() >= data.EndTime
                             ? look::Words("Finished")
                             : look::Shown(TextUtillity::RemainTime(_daily->CalculateRemainTime())));
}

void DailyScreen::SetTimer(const std::string& timerText) { _remainTimeText->SetText(timerText); }

void DailyScreen::UpdateUI(Callback<> doneCallBack) {
    // Registered before the branch, so the callback is kept whether the slider runs or not.
    CallWhenClosed(std::move(doneCallBack));
    _lastPointGained < _daily->GetDailyProgressData().CurrentPoint ? SliderMove() : SetupUI();
}

void DailyScreen::SliderMove() {
    // Stops the run at the end of the slider's range: 12 points of 10 run to 10.
    const int target = std::min(_daily->GetDailyProgressData().CurrentPoint, _daily->GetDailyData().RequirementPoint);
    _sliderMove.Kill();
    // Starts from the value now shown, so a run that was cut short continues from where it
    // stopped.
    _sliderMove =
        Tween::Value(_slider->Value(), static_cast<float>(target), kSliderLerp, Bind(_slider, &ui::Slider::SetValue))
            .OnComplete(Bind(this, &DailyScreen::OnSliderMoveDone));
}

void DailyScreen::OnSliderMoveDone() {
    // Comes first, since it shows the claim button that the effects below draw attention to.
    SetupUI();
    // The run may end after the screen has been hidden; the particles and the sound are then left
    // out.
    if (!_daily->IsRequirePointsGained() || !GetNode().ActiveInHierarchy()) return;
    _buttonParticle->Play();
    _animator->SetTrigger("button");
    PlaySound(EClipName::EventGain);
}

void DailyScreen::OnClaimClicked() {
    // The claim broadcasts OnDailyEventUpdate, to which this screen listens too.
    _daily->ClaimRewards();
    Close();
}

}  // namespace yumbo
