/*
 * Plays one visit of the sauce bottle, from tinting and moving in to pouring and the end action.
 * SetValues starts the trip, arrival triggers the pouring clip, and the clip's own events then
 * call the remaining steps, so their timing lives in the animation.
 */
#include "presentation/powerups/Suace.h"

#include "engine/anim/Animator.h"
#include "engine/gfx/SpriteRenderer.h"
#include "engine/particles/ParticleSystem.h"
#include "framework/locator/CServiceLocator.h"
#include "framework/tasks/ITaskManager.h"
#include "gameflow/api/IAudioManager.h"
#include "presentation/api/ISpriteDataBase.h"

namespace yumbo {
namespace {

constexpr float kSoundDelay = 0.5f;
constexpr float kFallSeconds = 0.2f;

}  // namespace

void Suace::SetValues(Vec2 startPosition, Vec2 endPosition, EColor color, Callback<> endAction) {
    // The bottle leans in from the side where there is room for it.
    GetNode().SetLocalScale({endPosition.x > 0 ? -1 : 1, 1});
    // Stored before the move starts, because both the clip's ChangeColor and the delayed fall use
    // it later.
    _endAction = std::move(endAction);
    ChangeCoplorParticle(color);
    MoveIn(startPosition, endPosition, Bind(this, &Suace::StartPouring));
}

void Suace::ChangeCoplorParticle(EColor color) {
    const Color sauce = Service<ISpriteDataBase>().GetSuaceColor(static_cast<int>(color));
    _particleFall->SetStartColorWithChildren(sauce);
    _sprite->SetColor(sauce);
}

void Suace::StartPouring() {
    _animationDeform->SetTrigger(kPourTrigger);
    Tasks().StartDelayTask(Bind(this, &Suace::PlaySauceSound), kSoundDelay);
}

void Suace::PlaySauceSound() { PlaySound(EClipName::Sauce); }

void Suace::PlayAnimationFall() {
    _particleFall->Play();
    // Passed without a move, so the member still holds the action for ChangeColor.
    Tasks().StartDelayTask(_endAction, kFallSeconds);
}

}  // namespace yumbo
