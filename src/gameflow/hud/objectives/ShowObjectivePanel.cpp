/*
 * Runs the goals presentation as a chain of events and delayed tasks. Loading resets the panel,
 * each objective fills a slot, and the loaded level calls Show, which starts the board's animation
 * after a short delay. Events from that animation then reveal the goals and finally call
 * DisablePanel, which fades the shade and switches the panel off. _nextStep holds the pending
 * task, so that Deactivate can break the chain at any point.
 */
#include "gameflow/hud/objectives/ShowObjectivePanel.h"

#include "board/level/Objective.h"
#include "engine/anim/Animator.h"
#include "engine/core/Input.h"
#include "framework/events/IEventManager.h"
#include "gameflow/api/IAudioManager.h"
#include "gameflow/api/IGameHUD.h"
#include "gameflow/hud/GoalSprite.h"
#include "gameflow/hud/objectives/ObjectiveElement.h"

namespace yumbo {
namespace {

constexpr float kStartDelay = 0.5f;
constexpr float kShowAnimatorFastSpeed = 2;
constexpr size_t kMostGoalsInOneRow = 3;

}  // namespace

void ShowObjectivePanel::Initialization(IGameHUD& gameHUD) {
    _gameHUD = gameHUD;
    Events().ListenToEvent(ETypeEvent::OnObjectivesSet, Bind(this, &ShowObjectivePanel::SetObjective));
    Events().ListenToEvent(ETypeEvent::OnStartLoadingGamePlay, Bind(this, &ShowObjectivePanel::ResetObjectivePanel));
    Events().ListenToEvent(ETypeEvent::OnGamePlayLoaded, Bind(this, &ShowObjectivePanel::Show));
    Events().ListenToEvent(ETypeEvent::OnShowObjectiveEnded, Bind(this, &ShowObjectivePanel::DisablePanel));
    Events().ListenToEvent(ETypeEvent::ObjectiveFishOut, Bind(this, &ShowObjectivePanel::ObjectiveFishOut));
    Events().ListenToEvent(ETypeEvent::OnRefreshProgress, Bind(this, &ShowObjectivePanel::Deactivate));
    Events().ListenToEvent(ETypeEvent::OnQuitGamePlay, Bind(this, &ShowObjectivePanel::Deactivate));
    Deactivate();
}

void ShowObjectivePanel::ResetObjectivePanel() {
    Deactivate();
    _objectiveCounter = 0;
    // Slots stay off while they are filled; ObjectiveFishOut switches on just those in use.
    for (const auto& element : _objectives) element->SetElementEnable(false);
}

void ShowObjectivePanel::SetObjective(Objective* data) {
    // Objectives beyond the last slot are ignored.
    if (_objectiveCounter < _objectives.size())
        _objectives[_objectiveCounter++]->SetData(GoalSprite(*data), data->RemainCount());
}

void ShowObjectivePanel::Show() {
    _gameHUD->SetLockInput();
    GetNode().SetActive(true);
    // Clears the mark that a tap may have left in an earlier showing.
    _showAnimator->SetBool("FastSpeed", false);
    _animation->Play(BLACK_SCREEN_SHOW_ANIMATION_NAME);

    const bool isOneRow = _objectiveCounter <= kMostGoalsInOneRow;
    // Up to three goals share one row 230 high; four make two columns and two rows, 460 high.
    _gridLayout->SetColumns(isOneRow ? 3 : 2);
    ui::RectOf(_gridLayout->GetNode()).SetHeight(isOneRow ? kRowHeight : 2 * kRowHeight);

    // Kept in _nextStep so that quitting during the delay stops the animation from starting on a
    // closed panel.
    _nextStep = Tasks().StartDelayTask(Bind(this, &ShowObjectivePanel::StartFishAnimation), kStartDelay);
    Service<IAudioManager>().StopCurrentLoopSource();
}

void ShowObjectivePanel::StartFishAnimation() {
    // Taps count from here on, not during the opening delay.
    _canFastEcape = true;
    // Undoes the doubled speed of an earlier showing.
    _showAnimator->SetSpeed(1);
    PlaySound(EClipName::ObjectiveFishIn);
    _showAnimator->SetTrigger("Start");
}

void ShowObjectivePanel::Update() {
    if (!_canFastEcape || !Input::PointerWentDown()) return;
    _showAnimator->SetSpeed(kShowAnimatorFastSpeed);
    // Also remembered for ObjectiveFishOut, which leaves out its sound once the show has been sped
    // up.
    _showAnimator->SetBool("FastSpeed", true);
}

void ShowObjectivePanel::ObjectiveFishOut() {
    // Despite its name, this trigger starts the clip that first presents the goals and then
    // carries the board away.
    _showAnimator->SetTrigger("HidePanel");
    if (!_showAnimator->GetBool("FastSpeed")) PlaySound(EClipName::ObjectiveFishOut);
    for (size_t i = 0; i < _objectiveCounter; ++i) _objectives[i]->SetElementEnable(true);
}

void ShowObjectivePanel::DisablePanel() {
    _animation->Play(BLACK_SCREEN_HIDE_ANIMATION_NAME);
    // Switches the panel off at nine tenths of the closing clip: a clip of 1 second would be cut
    // at 0.9.
    _nextStep = Tasks().StartDelayTask(Bind(this, &ShowObjectivePanel::Deactivate),
                                       0.9f * _animation->Length(BLACK_SCREEN_HIDE_ANIMATION_NAME));
    // Sent as the fade starts, so listeners act while the shade is still clearing.
    Events().BroadcastEvent(ETypeEvent::OnObjectiveShowOff);
    Service<IAudioManager>().PlayLoopClip(_music);
    _canFastEcape = false;
}

void ShowObjectivePanel::Deactivate() {
    // Runs with no task pending too, as in Initialization, so RemoveTask has to accept kNoTask. It
    // is also the delayed step that DisablePanel starts.
    Tasks().RemoveTask(std::exchange(_nextStep, kNoTask));
    _canFastEcape = false;
    GetNode().SetActive(false);
}

}  // namespace yumbo
