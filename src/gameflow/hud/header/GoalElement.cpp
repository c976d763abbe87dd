/*
 * Switches one goal slot between a number and a tick. A new sprite starts the slot afresh with the
 * number showing; each count then asks the objective itself whether it is met.
 */
#include "gameflow/hud/header/GoalElement.h"

#include "board/api/IObjective.h"
#include "engine/anim/Animation.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "gameflow/api/IAudioManager.h"
#include "look/Text.h"

namespace yumbo {

void GoalElement::SetGoalSprite(const Sprite& sprite) {
    _goalIcon->SetSprite(sprite);
    GetNode().SetActive(true);
    _checkObject->SetActive(false);
    _countText->GetNode().SetActive(true);
}

void GoalElement::SetGoalCount(int count) {
    // The tick depends on the objective's state, not on the count passed in. Without an objective
    // the number is shown.
    if (!_objective || !_objective->IsAchive()) return _countText->Set(look::Digits(count));
    _checkObject->SetActive(true);
    _countText->GetNode().SetActive(false);
    PlaySound(EClipName::GoalCompleteCheck);
}

void GoalElement::PlayEffect() {
    _animation->Play();
    _particle->Play();
}

Vec2 GoalElement::Position() const { return ui::RectOf(GetNode()).WorldCenter(); }

float GoalElement::CountTextSize() const {
    // Multiplies by the world scale, so a fitted size of 40 at scale 0.5 gives 20.
    return _countText->Typeset().FittedSize() * _countText->GetNode().WorldScale().y;
}

}  // namespace yumbo
