/*
 * Runs the mixer's visit as a chain of timed steps. SetValues dresses it and moves it in; arrival
 * opens the lid, and 0.2 seconds later the caller's first callback runs. The chain then rests
 * until StartAnimationCloseDoor is called from outside, which plays the body's clip for 1.5
 * seconds and sends the mixer out with the caller's end callback.
 */
#include "presentation/powerups/MixerObject.h"

#include "engine/anim/Animation.h"
#include "engine/gfx/SpriteRenderer.h"
#include "engine/particles/ParticleSystem.h"
#include "framework/locator/CServiceLocator.h"
#include "framework/tasks/ITaskManager.h"
#include "gameflow/api/IAudioManager.h"
#include "presentation/api/ISpriteDataBase.h"
#include "presentation/effects/CameraShake.h"

namespace yumbo {
namespace {

constexpr Vec2 kBelowTheCube{0, -1};
constexpr float kLidOpenSeconds = 0.2f;
constexpr float kSoundDelay = 1.5f;

}  // namespace

void MixerObject::SetValues(Vec2 startPosition, Vec2 endPosition, Callback<> startMoveObject, Callback<> endAction,
                            EColor color) {
    auto& sprites = Service<ISpriteDataBase>();
    _particles->SetStartColorWithChildren(sprites.GetSuaceColor(static_cast<int>(color)));
    // The object is pooled, so an earlier visit may have left the particles on and the body
    // mid-clip; both are reset before it moves in.
    _particles->GetNode().SetActive(false);
    for (SpriteRenderer* sprite : _spriteBody) sprite->SetColor(sprites.GetCubeMaterial(color));
    _animationBody->Sample(kBodyAnimation, 0);

    _startMoveObject = std::move(startMoveObject);
    _endAction = std::move(endAction);
    // It stops one unit below the cube: a target of (3, 2) becomes (3, 1).
    MoveIn(startPosition, endPosition + kBelowTheCube, Bind(this, &MixerObject::StartAnimationOpenDoor));
}

void MixerObject::StartAnimationOpenDoor() {
    // Counted from the start of the lid's opening, so 1.3 seconds after the cubes are called in.
    Tasks().StartDelayTask(Bind(this, &MixerObject::PlayMixerSound), kSoundDelay);
    _animationDoor->Play(OPEN_THE_DOOR);
    Tasks().StartDelayTask(_startMoveObject, kLidOpenSeconds);
}

void MixerObject::PlayMixerSound() { PlaySound(EClipName::Mixer); }

void MixerObject::StartAnimationCloseDoor() {
    _animationDoor->Play(CLOSE_THE_DOOR);
    _particles->GetNode().SetActive(true);
    PlayAnimationBody();
}

void MixerObject::PlayAnimationBody() {
    ShakeCamera(kShakeRattle);
    _animationBody->Play(kBodyAnimation);
    Tasks().StartDelayTask(Bind(this, &MixerObject::StartMoveToEndPosition), kMixingSeconds);
}

void MixerObject::StartMoveToEndPosition() { MoveOut(_endAction); }

}  // namespace yumbo
