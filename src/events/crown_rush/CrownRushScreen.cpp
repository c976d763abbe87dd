/*
 * Plays the crown celebration for the streak level held in the profile. OnEnter picks the stage,
 * OpenAutomaticly sets up the state before it and starts the slider after a delay, FixedUpdate
 * moves the slider, and OnArrived lights the crown. _isSliderMoving gates the movement, and
 * _hasEntered tells a real opening from a return after being covered. Both closing paths reset
 * _hasEntered, or the next opening would do nothing.
 */
#include "events/crown_rush/CrownRushScreen.h"

#include <cmath>

#include "engine/anim/Animation.h"
#include "engine/core/Time.h"
#include "engine/core/Wait.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "framework/locator/CServiceLocator.h"
#include "framework/screens/IUIManagement.h"
#include "framework/tasks/ITaskManager.h"
#include "gameflow/api/IAudioManager.h"
#include "menu/api/IMainMenuManagement.h"
#include "player/api/IPlayerProfile.h"
#include "services/api/IFAnalytics.h"

namespace yumbo {
namespace {

constexpr double kSliderDelay = 0.5;
constexpr float kSliderSpeed = 7.5f;
constexpr float kArrivalDistance = 0.005f;

int CrownRushLevel() { return Service<IPlayerProfile>().CrownRushLevel(); }

}  // namespace

Task<> CrownRushScreen::OnEnter() {
    // Entered again when a screen above it closes.
    if (std::exchange(_hasEntered, true)) co_return;
    _continueButton->SetInteractable(true);
    // Levels past the last stage replay it: level 5 opens stage 2. Level -1 passes through and
    // shows no stage.
    OpenAutomaticly(std::min(CrownRushLevel(), kLastStage));
}

// Arrows are stored in runs of three, so for stage 1 those at index 3 to 5 turn green. A crown of
// -1 matches no slot and hides them all.
void CrownRushScreen::ShowStage(int stage, int crown) {
    for (int index = 0; const auto& arrow : _arrowGroup)
        arrow->SetSprite(kSpritesArrow[index++ / kArrowsPerStage == stage]);
    for (int index = 0; const auto& slot : _objectsSlotAnimation) {
        slot->GetNode().SetActive(index++ == crown);
        // Puts the slot back to the start of its fade-out, so that a crown which faded earlier is
        // visible again when shown.
        slot->Sample(FADE_OUT_ANIMATION, 0);
    }
    _endFill->SetActive(crown == kLastStage);
    _slider->Fill()->GetNode().SetActive(stage >= 0);
    _slider->Handle()->GetNode().SetActive(stage >= 0);
}

void CrownRushScreen::OpenAutomaticly(int indexCrownRush) {
    _isSliderMoving = false;
    // The arrows already show the new stage, but the crown is still the previous one. OnArrived
    // swaps them.
    ShowStage(indexCrownRush, indexCrownRush - 1);
    if (indexCrownRush < 0) return;

    _currentObjectsSlotIndex = static_cast<size_t>(indexCrownRush);
    if (indexCrownRush < kLastStage) _slider->SetValue(indexCrownRush == 0 ? 0 : kStagePositions[0]);
    // Reads _hasEntered when the delay ends, so a screen closed in the meantime does not start
    // moving.
    Tasks().StartDelayTask(Bind(this, [this] { _isSliderMoving = _hasEntered; }), kSliderDelay);
    PlaySound(EClipName::CrownFillSlider);
    Service<IMainMenuManagement>().SetUnlockInput();
}

void CrownRushScreen::OpenByInteraction(int indexCrownRush) {
    _isSliderMoving = false;
    ShowStage(indexCrownRush, indexCrownRush);
    if (indexCrownRush < 0) return;
    const auto stage = static_cast<size_t>(indexCrownRush);
    _crownsGlow.at(stage)->SetActive(true);
    _slider->SetValue(kStagePositions.at(stage));
}

void CrownRushScreen::FixedUpdate() {
    if (!_isSliderMoving) return;
    const float distance = kStagePositions.at(_currentObjectsSlotIndex) - _slider->Value();
    if (std::abs(distance) <= kArrivalDistance) return OnArrived();
    // Each step covers a share of what is left, so the slider slows down as it nears the crown.
    // With a step of 0.02 s the share is 0.15: from 0 towards 0.122 the first move is 0.0183. It
    // would only creep closer without end, hence the arrival distance.
    _slider->SetValue(_slider->Value() + distance * Clamp01(Time::kFixedDelta * kSliderSpeed));
}

void CrownRushScreen::OnArrived() {
    const size_t stage = _currentObjectsSlotIndex;
    // Stops FixedUpdate from arriving again on the next step.
    _isSliderMoving = false;
    _endFill->SetActive(CrownRushLevel() >= kLastStage);
    PlaySound(EClipName::CrownRushBold);
    _objectsSlotAnimation[stage]->GetNode().SetActive(true);
    _objectsSlotAnimation[stage]->Play(FADE_IN_ANIMATION);
    _crownsGlow[stage]->SetActive(true);
    _crownEffectAnimation[stage]->Play();
    Tasks().StartDelayTask(Bind(this, [] { PlaySound(EClipName::CrownParticle); }), kEffectSeconds);
    if (stage > 0) _objectsSlotAnimation[stage - 1]->Play(FADE_OUT_ANIMATION);
}

void CrownRushScreen::OnContinue() {
    const int level = CrownRushLevel();
    // Levels count from 0 but are reported from 1: level 0 is sent as "Lvl 1".
    Service<IFAnalytics>().CR_ContinueButton(level < 0 ? "none" : fmt::format("Lvl {}", level + 1));
    Close();
}

void CrownRushScreen::OnCancelButtonClick() { Close(); }

Task<> CrownRushScreen::OnExit() {
    // Merely covered: the home page must not go on yet.
    if (Screens().IsScreenInList(NAME_SCREEN)) co_return;
    _hasEntered = false;
    _continueButton->SetInteractable(false);
    _isSliderMoving = false;
    for (const auto& effect : _crownEffectAnimation) effect->Play();
    for (const auto& glow : _crownsGlow) glow->SetActive(false);
    _animationScreen->Play(NAME_ANIMATION);
    // Keeps the screen up while the closing clip plays; the layout gives that clip the same
    // length.
    co_await Seconds(kExitSeconds);
}

// The next opening must start afresh, although OnExit does not run.
void CrownRushScreen::ForceExit() {
    _hasEntered = false;
    for (const auto& glow : _crownsGlow) glow->SetActive(false);
}

}  // namespace yumbo
