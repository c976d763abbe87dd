/*
 * Loads the templates for the hammer, cutter, oven, logo and end-of-level animations, then keeps
 * one instance of each and replays it on request. Loading has to be started before
 * `Initialization`, which waits for it and creates the nodes that the play methods use unchecked.
 * The hammer runs on a small state machine: a request gives it a target, the tick moves it and
 * triggers the blow, and a delayed task sends it back. A rebuild of the game returns everything to
 * rest.
 */
#include "presentation/animation/AnimationManagement.h"

#include <utility>

#include "engine/anim/Animator.h"
#include "engine/core/Time.h"
#include "framework/events/IEventManager.h"
#include "framework/locator/CServiceLocator.h"
#include "gameflow/api/GameflowScreens.h"
#include "gameflow/api/IAudioManager.h"
#include "presentation/api/VectorExtentions.h"
#include "presentation/effects/CameraShake.h"
#include "presentation/effects/EffectKit.h"

namespace yumbo {
namespace {

constexpr Vec2 kHammerStartPosition{0, -10};
constexpr float kHammerSpeed = 10;
// Squared, so the hammer has arrived when it is within 0.1 units.
constexpr float kHammerArrivalSqrDistance = 0.01f;
constexpr float kHammerMirrorX = 1;  // Further right, its handle would be off the screen.
constexpr float kHammerShakeDelay = 1.4f;
constexpr float kHammerReturnDelay = 1.75f;

constexpr Vec2 kEndTextPosition{0, 3};
constexpr Vec2 kEndTextExit{0, -6};

}  // namespace

AnimationManagement::AnimationManagement() { CServiceLocator::Register<IAnimationManagement>(this); }

// Only starts the loads and returns; `Initialization` or `LoadResourcesForEditor` does the
// waiting.
void AnimationManagement::LoadAnimationResources() {
    for (const char* name : {HAMMER_ANIMATION_NAME, TRAIN_PARTICLE_NAME, PIZZA_CUTTER_NAME})
        _templates.StartLoading(PARTICLE_BUNDLE_NAME, name);
    for (const char* name : {END_GAME_TEXT_NAME, END_LEVEL_ANIMATION_NAME, LOGO_ANIMATION_NAME, BLACK_BACKGROUND,
                             SKIP_END_LEVEL_ANIMATION})
        _templates.StartLoading(ANIMATION_BUNDLE_NAME, name);
}

Task<> AnimationManagement::LoadResourcesForEditor() {
    LoadAnimationResources();
    return _templates.WaitForAll();
}

Task<> AnimationManagement::Initialization() {
    Events().ListenToEvent(ETypeEvent::ShakeTheCamera, Bind(this, &AnimationManagement::CameraShake));
    Tasks().UpdateRegister(Bind(this, &AnimationManagement::FixedTick));
    // The two listeners registered after this use the instantiated nodes, so they must not be
    // called before the templates are there. The camera shake needs no node and is registered
    // earlier.
    co_await _templates.WaitForAll();

    InstantiateObjects();
    Events().ListenToEvent(ETypeEvent::OnRefreshProgress, Bind(this, &AnimationManagement::RefreshProgress));
    Events().ListenToEvent(ETypeEvent::AnimationRunsDuringFireWork,
                           Bind(this, &AnimationManagement::PlayEndLevelAnimation));
}

void AnimationManagement::InstantiateObjects() {
    _pizzaCutter = _templates.Instantiate(PIZZA_CUTTER_NAME);
    _blackBackground = _templates.Instantiate(BLACK_BACKGROUND);
    _fallingOven = _templates.Instantiate(TRAIN_PARTICLE_NAME);
    _endLevelAnimation = _templates.Instantiate(END_LEVEL_ANIMATION_NAME);
    _endGameText = _templates.Instantiate(END_GAME_TEXT_NAME, kEndTextPosition);
    _logo = _templates.Instantiate(LOGO_ANIMATION_NAME);
    _hammer = _templates.Instantiate(HAMMER_ANIMATION_NAME, kHammerStartPosition);

    _skipEndLevelAnimationPanel =
        _templates.Instantiate(SKIP_END_LEVEL_ANIMATION, {}, Node::FindWithTag("ScreenCanvas"));
    // The component is optional; a panel without it is still shown and hidden.
    if (auto* skip = _skipEndLevelAnimationPanel->Get<ISkipEndLevelAnimation>()) skip->Initialize();
}

void AnimationManagement::RefreshProgress() {
    DeactivatePanels();
    for (const Ref<Node>& node : {_hammer, _fallingOven, _pizzaCutter, _logo}) node->SetActive(false);
    _hammerState = HummerState::Idle;
    _hammer->SetPosition(kHammerStartPosition);
    // A return still pending would wake the hidden hammer by setting its state to `GoToStart`.
    Tasks().RemoveTask(_hammerReturn);
    // `FRefreshProgress` flushes all tasks before it broadcasts `OnRefreshProgress`, so the tick
    // has to be registered again here.
    Tasks().UpdateRegister(Bind(this, &AnimationManagement::FixedTick));
}

void AnimationManagement::SetHammerToTarget(Vec2 position, Callback<> derstroyAction) {
    _hammer->SetActive(true);
    // Mirrors the hammer for targets right of 1: at x = 2 the horizontal scale is -1, at x = 1 it
    // stays 1.
    _hammer->SetLocalScale({position.x > kHammerMirrorX ? -1 : 1, 1});
    _destroyOneCell = std::move(derstroyAction);
    _hammerTarget = position;
    _hammerState = HummerState::GoToTarget;

    // This delay and the return's both count from this call, not from the hammer's arrival, so
    // they have to suit its travel time and `kHammerSpeed`.
    Tasks().StartDelayTask(Bind(this, &AnimationManagement::CameraShake), kHammerShakeDelay);
    // An earlier blow's return would turn the hammer back before this one has landed.
    Tasks().RemoveTask(_hammerReturn);
    // The handle is kept so that the next blow or a refresh can cancel this return.
    _hammerReturn = Tasks().StartDelayTask(Bind(this, &AnimationManagement::SetHammerToStart), kHammerReturnDelay);
}

void AnimationManagement::SetHammerToStart() {
    _hammerTarget = kHammerStartPosition;
    _hammerState = HummerState::GoToStart;
}

void AnimationManagement::FixedTick() {
    // Comes before any use of `_hammer`, because the tick is registered before the nodes exist.
    if (_hammerState == HummerState::Idle) return;
    // Covers a share of the remaining distance, not a fixed length: at 60 frames a second about a
    // sixth each tick, so 10 units shrink to about 8.3 and then 6.9. The steps get ever smaller,
    // which is why arrival is tested with a tolerance.
    _hammer->SetPosition(Lerp(_hammer->Position(), _hammerTarget, Time::Delta() * kHammerSpeed));
    if (SqrDistanceFrom(_hammer->Position(), _hammerTarget) >= kHammerArrivalSqrDistance) return;

    // Going idle on arrival makes the blow fire once. A hammer that was on its way back is just
    // hidden; one at its target strikes and waits there for the delayed return.
    if (std::exchange(_hammerState, HummerState::Idle) == HummerState::GoToStart) {
        _hammer->SetActive(false);
        return;
    }
    if (auto* animator = _hammer->Get<Animator>()) animator->SetTrigger(kHammerStrikeTrigger);
    // The cell goes when the strike has played out, not when the hammer arrives.
    Tasks().StartDelayTask(_destroyOneCell, kHammerStrikeDuration);
}

void AnimationManagement::CameraShake() { ShakeCamera(kShakeThud); }

// The cutter, the oven and the logo switch themselves off at the end of their clips.
void AnimationManagement::PlayPizzaCutter(float yPosition) {
    Replay(*_pizzaCutter, {0, yPosition});
    ShakeCamera(kShakeRattle);
}

void AnimationManagement::PlayTrain(float xPosition) {
    Replay(*_fallingOven, {xPosition, Y_POSITION_FOR_OVEN});
    // Shakes through the event, which comes back to `CameraShake` by way of the listener in
    // `Initialization` and reaches other listeners too.
    Tasks().StartDelayTask(Bind(this, [] { Events().BroadcastEvent(ETypeEvent::ShakeTheCamera); }),
                           SHAKE_DELAY_FOR_OVEN);
}

// Gives the length of the logo's clip so that the caller can time what follows, or 0 if the node
// has no `Animation`.
float AnimationManagement::PlayLogoAnimation(Vec2 position) {
    PlaySound(EClipName::EndLevelLogo);
    Replay(*_logo, position);
    const Animation* animation = _logo->Get<Animation>();
    return animation ? animation->Length({}) : 0;
}

void AnimationManagement::PlayEndLevelAnimation() {
    Replay(*_endLevelAnimation, {0, 0});

    Node& text = *_endGameText;
    Replay(text, kEndTextPosition);
    text.SetLocalScale(0);
    // An earlier sequence still running would go on scaling the text and hide it on completion, in
    // the middle of this replay.
    _textTween.Kill();
    // The text grows until 0.2 seconds, punches until 1, rests until 2, then drops and shrinks
    // together and is hidden at 2.5. The inserts use times from the start of the sequence, so
    // changing the first two steps does not move the exit.
    _textTween = Tween::Sequence()
                     .Append(Tween::Scale(text, 1, 0.2f))
                     .Append(Tween::PunchScale(text, {0.5f, 0.5f}, 0.8f, 9))
                     .Insert(2, Tween::Move(text, kEndTextExit, 0.5f))
                     .Insert(2, Tween::Scale(text, 0.5f, 0.5f))
                     .OnComplete(Bind(this, [this] { _endGameText->SetActive(false); }));
}

void AnimationManagement::StopEndLevelAnimation() {
    // Killed before the nodes are hidden, so that no tween goes on working on the inactive text.
    _textTween.Kill();
    _endGameText->SetActive(false);
    _endLevelAnimation->SetActive(false);
}

void AnimationManagement::ActivatePanels() {
    _blackBackground->SetActive(true);
    _skipEndLevelAnimationPanel->SetActive(true);
    if (auto* skip = _skipEndLevelAnimationPanel->Get<ISkipEndLevelAnimation>()) skip->SetInteractable();
}

// Also stops the end-of-level animation, so `RefreshProgress` needs no separate call for it.
void AnimationManagement::DeactivatePanels() {
    _blackBackground->SetActive(false);
    _skipEndLevelAnimationPanel->SetActive(false);
    StopEndLevelAnimation();
}

}  // namespace yumbo
