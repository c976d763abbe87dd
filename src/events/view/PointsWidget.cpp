/*
 * Draws the points gauge and runs the gain effect as a chain. ShowEffect disables the button and
 * triggers the gain clip, whose event calls OnPointGainedDone; that slides the gauge, and
 * OnSliderMoveDone then either ends the effect or, for a full gauge, starts the last-point clip.
 */
#include "events/view/PointsWidget.h"

#include "engine/anim/Animator.h"
#include "engine/anim/Tween.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "framework/locator/CServiceLocator.h"
#include "framework/screens/IUIManagement.h"
#include "gameflow/api/IAudioManager.h"
#include "gameflow/api/IVantoGameManager.h"
#include "look/Text.h"

namespace yumbo {
namespace {

constexpr float kSliderLerp = 0.5f;

}  // namespace

void PointsWidget::UpdateUI() {
    ShowWindow();
    EnableButton();
    ShowCount();
    const Points points = GetPoints();
    // The gauge keeps a tenth of the target free at both ends.
    const auto margin = static_cast<float>(points.target) / 10;
    // With a target of 10 the range is -1 to 11, so no points still show a sliver and 10 points
    // stop just short of the end. Only a completed event fills the gauge to 11.
    _parts.slider->SetRange(-margin, static_cast<float>(points.target) + margin);
    _parts.slider->SetValue(Event().EventComplete() ? _parts.slider->MaxValue() : static_cast<float>(points.current));
}

// An effect may have been cut short by the menu going away.
void PointsWidget::OnEnable() {
    GameEventWidget::OnEnable();
    // Before the first draw there may be no controller yet, and EnableButton reads the event's
    // window.
    if (_isDrawn) EnableButton();
}

void PointsWidget::EnableButton() {
    _isDrawn = true;
    _parts.button->SetInteractable(CurrentWindow() != Window::Preview);
}

bool PointsWidget::IsRunningAtHome() const {
    return IsShow() && CurrentWindow() == Window::Active &&
           Service<IVantoGameManager>().GameState() == EGameState::Home;
}

Task<> PointsWidget::PrepareUnseen(std::string screenName) {
    co_await Screens().ShowAsync(screenName, {.showBlackScreen = false, .isActive = false});
    co_await Screens().CloseAsync(screenName);
}

void PointsWidget::ShowEffect(Callback<> doneCallBack) {
    // On false the callback has already been called, so nothing is left to do.
    if (!BeginEffect(std::move(doneCallBack))) return;
    _parts.button->SetInteractable(false);
    _parts.collectedNumberText->Set(look::Digits(fmt::format("+{}", GetPoints().lastGained)));
    _parts.animator->SetTrigger(_gainTrigger);
}

void PointsWidget::OnPointGainedDone() {
    _parts.pointParticle->Play();
    PlaySound(EClipName::EventGain);
    SliderMove();
}

void PointsWidget::SliderMove() {
    const Points points = GetPoints();
    const auto target = static_cast<float>(points.isFull ? points.target : points.current);
    ShowCount();
    Tween::Value(_parts.slider->Value(), target, kSliderLerp, Bind(_parts.slider, &ui::Slider::SetValue))
        .OnComplete(Bind(this, &PointsWidget::OnSliderMoveDone));
}

void PointsWidget::OnSliderMoveDone() {
    // An inactive widget ends here even when full, as it could not play the last-point clip.
    // Otherwise a full gauge keeps the button disabled and the callback held while that clip runs.
    if (!GetPoints().isFull || !GetNode().ActiveInHierarchy()) {
        EnableButton();
        return FinishEffect();
    }
    _parts.badge->SetActive(true);
    _parts.lastPointParticle->Play();
    _parts.animator->SetTrigger(_lastPointTrigger);
    PlaySound(EClipName::EventParticle);
}

}  // namespace yumbo
