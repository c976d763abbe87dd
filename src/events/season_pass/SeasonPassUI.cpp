/*
 * Drives the season pass's widget on the menu: its gauge, its tap and the effect that plays after
 * points are gained. UpdateUI repaints it from the controller whenever the pass broadcasts a
 * change. A gain effect starts in ShowEffect, goes on in OnPointGainedDone and OnSliderMoved, and
 * finishes in EndEffect; the button is off for that time. The nodes it works on are in _parts,
 * which the widget's layout must have filled first.
 */
#include "events/season_pass/SeasonPassUI.h"

#include "engine/anim/Animator.h"
#include "engine/anim/Tween.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "events/season_pass/SeasonPassDialogs.h"
#include "events/season_pass/SeasonPassScreen.h"
#include "framework/events/IEventManager.h"
#include "framework/locator/CServiceLocator.h"
#include "framework/screens/IUIManagement.h"
#include "gameflow/api/IAudioManager.h"
#include "gameflow/api/IVantoGameManager.h"
#include "look/Text.h"

namespace yumbo {
namespace {

constexpr float kSliderLerp = 0.4f;

}  // namespace

void SeasonPassUI::Initialize() {
    GameEventUI::Initialize();
    if (Controller().IsRunning() && Service<IVantoGameManager>().GameState() == EGameState::Home)
        BuildScreenInAdvance();
}

Task<> SeasonPassUI::BuildScreenInAdvance() {
    // Closing would enter a screen that is open all over again.
    if (Screens().IsAnyScreenOpen()) co_return;
    // Shown inactive and without the black screen, so that the screen gets built unseen. The close
    // has to wait until the showing is done.
    co_await Screens().ShowAsync(SeasonPassScreen::SCREEN_NAME, {.showBlackScreen = false, .isActive = false});
    co_await Screens().CloseAsync(SeasonPassScreen::SCREEN_NAME);
}

void SeasonPassUI::AddListeners() {
    GameEventUI::AddListeners();
    for (const ETypeEvent id : {ETypeEvent::OnSeasonPassUpdate, ETypeEvent::OnSeasonPassRepaintAll}) {
        Events().ListenToEvent(id, Bind(this, &SeasonPassUI::UpdateUI));
    }
}

void SeasonPassUI::UpdateUI() {
    ShowWindow();
    // A previewed event has nothing to open yet, so its button takes no taps.
    _parts.button->SetInteractable(CurrentWindow() != Window::Preview);
    ShowPoints(Controller().Progress().CurrentPoint, Controller().GetRequirementPointStage());
}

void SeasonPassUI::ShowPoints(int points, int requirement) {
    // The token hides the gauge's first stretch.
    const int margin = requirement / 10;
    // With a requirement of 20 the margin is 2 and the range runs from -2 to 22, so 0 points
    // already show a little fill and a full stage stops short of the end. The division is between
    // integers, so a requirement below 10 gives no margin.
    _parts.slider->SetRange(static_cast<float>(-margin), static_cast<float>(requirement + margin));
    _parts.slider->SetValue(static_cast<float>(points));
    _parts.sliderText->Set(look::Digits(fmt::format("{}/{}", points, requirement)));
}

void SeasonPassUI::OnClickButton() {
    // Any window but Active leads to the finished dialog; UpdateUI switches the button off for
    // Preview.
    if (CurrentWindow() == Window::Active) {
        OpenScreen({});
    } else {
        Screens().ShowAsync(SeasonPassFinishedScreen::SCREEN_NAME);
    }
}

Task<> SeasonPassUI::OpenScreen(Callback<> doneCallBack) {
    const auto screen =
        co_await Screens().ShowAsync<SeasonPassScreen>(SeasonPassScreen::SCREEN_NAME, {.closePreviouseScreen = true});
    // Has to follow each opening, as this is what repaints the screen and plays a gain not yet
    // shown there. The callback runs when the screen closes.
    screen->UpdateUI(doneCallBack);
}

void SeasonPassUI::ShowEffect(Callback<> doneCallBack) {
    // If the effect may not begin, nothing is touched and the button stays as it was.
    if (!BeginEffect(doneCallBack)) return;
    _parts.button->SetInteractable(false);
    _parts.collectedNumberText->Set(look::Digits(fmt::format("+{}", SeasonPassGameEventController::PointPerLevel)));
    _parts.animator->SetTrigger("pointGainL");
}

void SeasonPassUI::OnPointGainedDone() {
    _parts.pointParticle->Play();
    PlaySound(EClipName::EventGain);

    const SeasonPassGameEventController& pass = Controller();
    const int points = pass.LastPointGained();
    // When the gain filled a stage, points serves as the requirement too, so the gauge shows that
    // stage as full, such as 8/8, and not the start of the next.
    ShowPoints(points, pass.ReachedRequirementPoint() ? points : pass.GetRequirementPointStage());
    const auto from = static_cast<float>(points - SeasonPassGameEventController::PointPerLevel);
    // Set back after ShowPoints, which had put the bar at its final value. The label keeps the new
    // count while the bar catches up.
    _parts.slider->SetValue(from);
    Tween::Value(from, static_cast<float>(points), kSliderLerp, Bind(_parts.slider, &ui::Slider::SetValue))
        .OnComplete(Bind(this, &SeasonPassUI::OnSliderMoved));
}

void SeasonPassUI::OnSliderMoved() {
    // Without a filled stage there is no second clip to play. A widget switched off in the
    // meantime also ends here, so that the effect does not hang on a clip.
    if (!Controller().ReachedRequirementPoint() || !IsActiveAndEnabled()) return EndEffect();
    _parts.lastPointParticle->Play();
    _parts.animator->SetTrigger("lastPointGain");
    PlaySound(EClipName::EventParticle);
}

void SeasonPassUI::EndEffect() {
    _parts.button->SetInteractable(true);
    FinishEffect();
}

}  // namespace yumbo
