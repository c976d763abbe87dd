/*
 * Shows the hunt as a row for each stage and plays the gain after a win. SetVisual puts everything
 * at the stored progress at once, while UpdateUI slides the current gauge there from
 * _lastPointGained, the points last shown. If a chest is ready, callbacks lead from the slide to
 * the chest's clip and on to the button's clip, which brings up Claim and turns the buttons back
 * on. Claiming hands the stage and the closing callback to the chest screen. The tutorial shows
 * what a win pays at each try.
 */
#include "events/treasure_hunt/TreasureHuntScreen.h"

#include "engine/anim/Animator.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "events/treasure_hunt/ChestSliderUI.h"
#include "events/treasure_hunt/TreasureHuntGameEventController.h"
#include "events/treasure_hunt/TreasureHuntOpenChestScreen.h"
#include "framework/events/IEventManager.h"
#include "framework/screens/IUIManagement.h"
#include "gameflow/api/IAudioManager.h"
#include "look/Text.h"
#include "services/api/IFAnalytics.h"

namespace yumbo {
namespace {

constexpr float kSliderLerp = 0.9f;

// Names both the trigger and the clip of a row, chest0 for the first. AddChestRows and
// OnSliderMoveDone must build it alike.
std::string ChestTrigger(int stage) { return fmt::format("chest{}", stage); }

}  // namespace

void TreasureHuntScreen::Initialization() {
    _hunt = TreasureHuntGameEventController::Find();
    // The rows have to exist before SetupUI, which fills them in.
    AddChestRows();
    const auto setUp = Bind(this, &TreasureHuntScreen::SetupUI);
    Events().ListenToEvent(ETypeEvent::OnTreasueHuntUpdate, setUp);
    Events().ListenToEvent(ETypeEvent::OnSyncedProgressEventData, setUp);
    _hunt->OnTimerDone().Add(setUp);
    _hunt->OnTimerTick().Add(Bind(this, &TreasureHuntScreen::SetTimer));
    SetupUI();
}

void TreasureHuntScreen::AddChestRows() {
    for (const TreasureHuntStage& stage : _hunt->Definition().Stages) {
        // The size before the push is the index of the new row.
        const std::string name = ChestTrigger(static_cast<int>(_chestsUI.size()));
        auto& row = ChestSliderUI::Make(*_chestsParent, stage);
        _chestsUI.push_back(row);
        _animator->On(name, name)
            .AddClip(Clip(name)
                         .Pulse(row.Chest(), 0, 0.6f, 1.35f)
                         .Shake(row.Chest(), 0.1f, 0.5f)
                         .Event(0.65f, Bind(this, &TreasureHuntScreen::OnChestAnimationDone)));
    }
}

Task<> TreasureHuntScreen::OnEnter() {
    // The entrance plays only on a fresh opening, not on the way back from another screen.
    if (!IsComingBack() && GetNode().ActiveInHierarchy()) _animator->SetTrigger("show");
    SetDescription();
    co_return;
}

// Leaving cuts the clips short, and with them what they would have set right.
Task<> TreasureHuntScreen::OnExit() {
    // UpdateUI turns Continue off, and it stays off until the whole sequence is done. If it is
    // still off here, the sequence was cut short, and SetVisual jumps to its end.
    if (!_continueButton->Interactable()) SetVisual();
    co_return;
}

void TreasureHuntScreen::Update() {
    if (!_hunt->IsAvailable()) Close();
}

void TreasureHuntScreen::SetupUI() {
    SetVisual();
    SetDescription();
}

// While a chest waits, the surplus is held back: 13 points with a target of 10 show as 10. The
// other 3 appear in the next row after the claim.
int TreasureHuntScreen::PointsToShow() const {
    return _hunt->IsChestReady() ? _hunt->GetMaxPointStage() : _hunt->Progress().StagePointGained;
}

void TreasureHuntScreen::SetVisual() {
    // A slide still running would overwrite the values set below.
    _sliderMove.Kill();
    _lastPointGained = PointsToShow();
    const int current = _hunt->CurrentStage();
    for (int stage = 0; const auto& row : _chestsUI) {
        const int full = _hunt->Definition().GetStage(stage).StagePoint;
        row->SetChestStatus(stage < current);
        // Claimed stages are full, the current one has its points, and later ones are empty.
        row->SetSliderValue(static_cast<float>(stage < current ? full : stage == current ? _lastPointGained : 0));
        ++stage;
    }
    ShowButton(_hunt->IsChestReady());
    OnButtonAnimationDone();
}

void TreasureHuntScreen::SetDescription() {
    const TreasureHuntProgressData& progress = _hunt->Progress();
    const bool isComplete = _hunt->EventComplete();
    const bool hasEnded = _hunt->IsEndedTime(DateTime::UtcNow());
    const bool isLastStage = _hunt->CurrentStage() == _hunt->Definition().StageCount() - 1;
    // Held at 0, since the points may exceed the target.
    const int missing = std::max(0, _hunt->GetMaxPointStage() - progress.StagePointGained);

    _timeRemainText->Set(isComplete || hasEnded ? look::Words("Finished") : look::Shown(_hunt->CountdownText()));
    // Completion is checked before the end time, so a player who claimed every chest is not told
    // that time ran out.
    if (isComplete) {
        _description->Set("TreasureHuntEventComplete");
    } else if (hasEnded) {
        _description->Set("TreasureHuntDidntMakeIt");
    } else if (_hunt->CurrentStage() == 0 && progress.StagePointGained == 0) {
        // Nothing is gained yet, so missing is the whole target of the first stage.
        _description->Set(look::Format("TreasureHuntFirstChest", missing));
    } else if (progress.ReachedMaxPoint) {
        _description->Set(isLastStage ? "TreasureHuntEventComplete" : "TreasureHuntReadyChestToCalim");
    } else {
        _description->Set(look::Format("TreasureHuntCollectMoreCompass", missing));
    }
}

void TreasureHuntScreen::SetTimer(const std::string& timerText) { _timeRemainText->SetText(timerText); }

void TreasureHuntScreen::ShowButton(bool isClaim) {
    _claimButton->GetNode().SetActive(isClaim);
    _continueButton->GetNode().SetActive(!isClaim);
}

void TreasureHuntScreen::UpdateUI(Callback<> doneCallBack) {
    // Registered before the early return, so the caller is also called back when there is nothing
    // to animate.
    CallWhenClosed(std::move(doneCallBack));
    // Slides only if the stored points exceed those shown: 4 shown and 7 stored moves the gauge
    // from 4 to 7.
    if (_hunt->EventComplete() || _lastPointGained >= _hunt->Progress().StagePointGained) return;
    // Both buttons stay off during the sequence, so that no claim or closing by button comes in
    // the middle of it.
    _continueButton->SetInteractable(false);
    _claimButton->SetInteractable(false);
    _sliderMove.Kill();
    _sliderMove = _chestsUI.at(static_cast<size_t>(_hunt->CurrentStage()))
                      ->SliderMove(PointsToShow(), kSliderLerp)
                      .OnComplete(Bind(this, &TreasureHuntScreen::OnSliderMoveDone));
}

void TreasureHuntScreen::OnSliderMoveDone() {
    _lastPointGained = PointsToShow();
    // Without a ready chest no clip follows, and on a hidden screen none can be relied on to turn
    // the buttons on again. SetVisual does it directly.
    if (!_hunt->IsChestReady() || !GetNode().ActiveInHierarchy()) return SetVisual();
    const int stage = _hunt->CurrentStage();
    // From here the chest's clip carries on: its event calls OnChestAnimationDone, which triggers
    // the button's clip.
    _animator->SetTrigger(ChestTrigger(stage));
    _chestsUI.at(static_cast<size_t>(stage))->PlayParticle();
    PlaySound(EClipName::EventGain);
    _lastPointGained = 0;
}

void TreasureHuntScreen::OnChestAnimationDone() {
    _animator->SetTrigger("button");
    _buttonParticle->Play();
}

void TreasureHuntScreen::OnButtonAnimation() {
    PlaySound(EClipName::EventParticle);
    // Called while the buttons are shrunk, which hides the change from one to the other.
    ShowButton(_hunt->IsChestReady());
}

void TreasureHuntScreen::OnButtonAnimationDone() {
    _continueButton->SetInteractable(true);
    _claimButton->SetInteractable(true);
}

void TreasureHuntScreen::OnContinueCLicked() {
    _hunt->Report(&IFAnalytics::TH_ContinueButton);
    Close();
}

Task<> TreasureHuntScreen::OnClaimClicked() {
    // The state may have changed since the button was shown. Then the screen is only drawn anew.
    if (!_hunt->IsChestReady()) co_return SetupUI();
    const auto chest =
        co_await Screens().ShowAsync<TreasureHuntOpenChestScreen>(TreasureHuntOpenChestScreen::SCREEN_NAME);
    // Taking the callback before closing passes it on to the chest screen, so it runs after the
    // claim and not when this screen closes.
    chest->SetChest(*_hunt->GetCurrentStage(), TakeDoneCallBack());
    co_await Close();
}

void TreasureHuntScreen::OnTutorialButtonClicked() { ReplaceWith(TreasureHuntTutorialScreen::SCREEN_NAME); }

void TreasureHuntTutorialScreen::Initialization() {
    const TreasureHuntData& hunt = TreasureHuntGameEventController::Find()->Definition();
    // The index rises with each label, so the three labels show the points for a win after 0, 1
    // and 2 losses.
    for (int index = 0; const auto& number : _tryNumbers)
        number->Set(look::Digits(fmt::format("+{}", hunt.GetPointPerTrying(index++))));
}

Task<> TreasureHuntTutorialScreen::OnEnter() {
    // Off until the clip's last event, so that a tap cannot skip the explanation.
    _button->SetInteractable(false);
    GetNode().Require<Animation>().Play("Show");
    co_return;
}

void TreasureHuntTutorialScreen::OnShowAnimationDone() { _button->SetInteractable(true); }

}  // namespace yumbo
