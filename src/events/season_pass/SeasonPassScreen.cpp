/*
 * Keeps the season-pass screen in step with its controller and plays the animation of a new gain.
 * RepaintAll draws everything from the progress, and UpdateUI, called after each opening, follows
 * it with ShowGain if a gain has not been shown. For a filled stage the steps then run as a chain:
 * OnSliderMoved, PlaySliderParticle, MoveToNextStage, NextStage, OnNextStageDone. The lock image
 * stays up from the first step to the last, and also tells OnCancelButtonClick to do nothing.
 */
#include "events/season_pass/SeasonPassScreen.h"

#include "engine/anim/Animator.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/Slider.h"
#include "events/season_pass/SeasonPassGameEventController.h"
#include "events/season_pass/SeasonPassPanels.h"
#include "framework/events/IEventManager.h"
#include "framework/screens/IUIManagement.h"
#include "framework/screens/ScrollViewHelper.h"
#include "gameflow/api/IAudioManager.h"
#include "look/Text.h"

namespace yumbo {
namespace {

constexpr float kSliderLerp = 0.5f;
constexpr float kMoveSeconds = 1;
constexpr float kScrollSpeed = 1.3f;

template <class Panel, class... Args>
Panel& AddPanel(Node& content, Args&... args) {
    const auto build = [&](Node& node) { node.Add<Panel>(args...).Setup(); };
    return Node::Instantiate("Row", build, &content).template Require<Panel>();
}

// For example, 3 stages reach 3 * 296 = 888 down the list.
float ReachOf(int stages) { return SeasonPassRewardPanel::kLength * static_cast<float>(stages); }

}  // namespace

void SeasonPassScreen::Initialization() {
    _controller = SeasonPassGameEventController::Find();
    Events().ListenToEvent(ETypeEvent::OnSeasonPassRepaintAll, Bind(this, &SeasonPassScreen::RepaintAll));
    _controller->OnTimerTick().Add(Bind(this, &SeasonPassScreen::SetTimer));
    // When the time runs out, RepaintAll finds the event no longer running and closes the screen.
    _controller->OnTimerDone().Add(Bind(this, &SeasonPassScreen::RepaintAll));
    // Has to precede RepaintAll, which goes through the rows and the grand prize panel.
    CreateRewardPanels();
    RepaintAll();
}

void SeasonPassScreen::CreateRewardPanels() {
    for (int i = 0; i < _controller->StageCount(); ++i) {
        // Rows are added in stage order, so a row's place in the vector is its stage index; RowAt
        // depends on that.
        _seasonPassRewards.push_back(AddPanel<SeasonPassRewardPanel>(*_rewardContent, *_controller, i));
    }
    _currentGrandPrizePanel = AddPanel<SeasonPassGrandPrizePanel>(*_rewardContent, *_controller);
    // The marker was in the content before the rows were added. Moving it to the end puts it over
    // them, while the light stays behind.
    _lockTransform->SetAsLastSibling();
}

void SeasonPassScreen::RepaintAll() {
    for (const auto& row : _seasonPassRewards) row->Repaint();
    _currentGrandPrizePanel->Repaint();
    _lockTransform->SetActive(!_controller->EventComplete());
    _activateButton->SetActive(!_controller->IsPurchased());
    SetReach(CurrentReach());
    SetCurrentSlider();
    SetTimer(_controller->CountdownText());
    // Comes last because it may close the screen; UpdateUI checks IsOnStack for this reason.
    if (!_controller->IsRunning()) Close();
}

void SeasonPassScreen::SetSlider(int points, int requirement, int stageIndex) {
    _slider->SetRange(0, static_cast<float>(requirement));
    _slider->SetValue(static_cast<float>(points));
    _sliderText->Set(look::Digits(fmt::format("{} /{}", points, requirement)));
    _sliderStageText->Set(look::Digits(stageIndex));
}

void SeasonPassScreen::SetCurrentSlider() {
    SetSlider(_controller->Progress().CurrentPoint, _controller->GetRequirementPointStage(),
              _controller->GetCurrentStageIndex());
}

void SeasonPassScreen::SetTimer(const std::string& text) { _timerText->SetText(text); }

// With CurrentStage at 3 this is 888, or 888 + 440 = 1328 if the event is complete and the grand
// prize is lit too.
float SeasonPassScreen::CurrentReach() const {
    return ReachOf(_controller->Progress().CurrentStage) +
           (_controller->EventComplete() ? SeasonPassGrandPrizePanel::kLength : 0);
}

// The light grows down from the top and the marker hangs at its lower edge, so both are always set
// from the same number.
void SeasonPassScreen::SetReach(float reach) {
    _lightPanel->SetHeight(reach);
    _lockTransform->SetOffset({0, -reach});
}

ui::RectTransform& SeasonPassScreen::RowAt(int stageIndex) const {
    // at() throws on an index without a row, and a negative index becomes a huge size_t that
    // throws as well.
    return ui::RectOf(_seasonPassRewards.at(static_cast<size_t>(stageIndex))->GetNode());
}

int SeasonPassScreen::StageOfInterest() const {
    const SeasonPassProgressData& progress = _controller->Progress();
    const int current = _controller->GetCurrentStageIndex();
    for (int i = 0; i < current; ++i) {
        if (progress.GetFreeRewardState(i) == RewardState::ReadyToClaim) return i;
        // A pass reward counts only for an owner of the pass, as without it there is nothing to
        // tap but a lock.
        if (progress.IsPurchased && progress.GetSeasonPassRewardState(i) == RewardState::ReadyToClaim) return i;
    }
    return current;
}

void SeasonPassScreen::UpdateUI(Callback<> doneCallBack) {
    // Registered before RepaintAll, which can close the screen at once.
    CallWhenClosed(doneCallBack);
    RepaintAll();
    if (!IsOnStack()) return;
    ScrollViewHelper::FocusOnItem(*_scrollRect, RowAt(StageOfInterest()));
    // _lastPointGained keeps a reopened screen from replaying a gain: if 6 was shown and 6 is
    // still the latest, nothing moves.
    if (_controller->ReachedRequirementPoint() || _lastPointGained < _controller->LastPointGained()) ShowGain();
}

// The progress already holds the gain, so the screen first steps back to how things stood before it.
void SeasonPassScreen::ShowGain() {
    SetLockPanel(true);
    const int points = _controller->LastPointGained();
    const int lastFilled = _controller->Progress().CurrentStage - 1;
    ScrollViewHelper::FocusOnItem(*_scrollRect, RowAt(lastFilled));
    // A filled stage is drawn again as just full, with points standing for its requirement too,
    // such as 8 /8. If CurrentStage is now 3, the light goes back to 2 * 296 = 592 and the third
    // row to not ready.
    if (_controller->ReachedRequirementPoint()) {
        SetSlider(points, points, lastFilled);
        SetReach(ReachOf(lastFilled));
        // RepaintAll hides the marker once the event is complete, but it still has to travel past
        // the last stage.
        _lockTransform->SetActive(true);
        _seasonPassRewards[static_cast<size_t>(lastFilled)]->ShowNotReady();
    }
    // With 6 points and a PointPerLevel of 2, the bar would run from 4 to 6. The label shows the
    // final count from the start.
    const auto from = static_cast<float>(points - SeasonPassGameEventController::PointPerLevel);
    _slider->SetValue(from);
    _tween = Tween::Value(from, static_cast<float>(points), kSliderLerp, Bind(_slider, &ui::Slider::SetValue))
                 .OnComplete(Bind(this, &SeasonPassScreen::OnSliderMoved));
}

void SeasonPassScreen::OnSliderMoved() {
    const bool isStageFilled = _controller->ReachedRequirementPoint();
    // A filled stage resets this to 0 so that the first gain of the next one counts as new. In
    // that case the lock also stays up, for OnNextStageDone to lift.
    _lastPointGained = isStageFilled ? 0 : _controller->LastPointGained();
    isStageFilled ? GetNode().Require<Animator>().SetTrigger("CompleteStage") : SetLockPanel(false);
}

void SeasonPassScreen::PlaySliderParticle() {
    // The gauge switches to the new stage's points and number under cover of the burst.
    SetCurrentSlider();
    PlaySound(EClipName::EventParticle);
    _sliderParticle->Play();
}

void SeasonPassScreen::MoveToNextStage() {
    // Starts from the light's present height, which ShowGain had set back. The end of this tween,
    // not of the scrolling beside it, leads to NextStage.
    _tween = Tween::Value(_lightPanel->Size().y, CurrentReach(), kMoveSeconds, Bind(this, &SeasonPassScreen::SetReach))
                 .SetEase(Ease::InOutSine)
                 .OnComplete(Bind(this, &SeasonPassScreen::NextStage));
    StartRoutine(
        ScrollViewHelper::FocusOnItemCoroutine(*_scrollRect, RowAt(_controller->GetCurrentStageIndex()), kScrollSpeed));
}

void SeasonPassScreen::NextStage() {
    // On completion there is no next stage to unlock, so the padlock's clip is skipped. Otherwise
    // that clip calls OnNextStageDone itself.
    _controller->EventComplete() ? OnNextStageDone() : GetNode().Require<Animator>().SetTrigger("NextStage");
}

void SeasonPassScreen::OnNextStageDone() {
    // The menu widget listens for this and repaints its own gauge.
    Events().BroadcastEvent(ETypeEvent::OnSeasonPassUpdate);
    SetLockPanel(false);
    RepaintAll();
}

void SeasonPassScreen::SetLockPanel(bool isLock) { _lockImage->SetActive(isLock); }

void SeasonPassScreen::OnDisable() {
    // Stops the tween from driving a disabled screen. The lock is dropped as well, or the next
    // opening would still ignore taps and cancel.
    _tween.Kill();
    SetLockPanel(false);
}

void SeasonPassScreen::OnCancelButtonClick() {
    if (!_lockImage->ActiveSelf()) Close();
}

void SeasonPassScreen::OpenOver(const char* screenName) {
    // Stays up until the other screen closes, so a second tap cannot open another one.
    SetLockPanel(true);
    Screens().ShowAsync(screenName, {.onClose = Bind(this, [this] { SetLockPanel(false); })});
}

}  // namespace yumbo
