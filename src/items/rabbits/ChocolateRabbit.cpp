/*
 * Runs a rabbit through its two states, Pack and UnPack, which choose its picture, sound and
 * particles. Breakable counts the hits and calls back here to show or finish them.
 */
#include "items/rabbits/ChocolateRabbit.h"

#include "engine/gfx/SpriteRenderer.h"
#include "gameflow/api/IAudioManager.h"
#include "presentation/api/ISpriteDataBase.h"

namespace yumbo {

// Resets both the hits and the state, as a pooled rabbit may come back unwrapped.
void ChocolateRabbit::SetData() {
    SetHits(2);
    ChangeState(ERabbitState::Pack);
}

void ChocolateRabbit::ChangeState(ERabbitState rabbitState) {
    _rabitState = rabbitState;
    _spriteRenderer->SetSprite(Sprites().GetChocolateRabbitSprite(static_cast<int>(rabbitState)));
}

void ChocolateRabbit::ShowHit(int) {
    SpawnEffect(GOLDEN_RABBIT_PARTICLE);
    ChangeState(ERabbitState::UnPack);
    PlayElasticAnimation();
}

bool ChocolateRabbit::OnCollectItem(ICellController& collectorCell, bool isEmit, Item* collectorItem) {
    // The sound is chosen before the base class handles the hit, because ShowHit changes the state
    // to UnPack.
    PlaySound(_rabitState == ERabbitState::Pack ? EClipName::ChocolateRabbitHit : EClipName::ChocolateRabbitBlast);
    return Breakable::OnCollectItem(collectorCell, isEmit, collectorItem);
}

void ChocolateRabbit::DestroyItem(bool isEmit, bool isCountAsObjective) {
    // Still Pack if the rabbit is destroyed outright, without a first hit; then the foil's
    // particles fly.
    SpawnEffect(_rabitState == ERabbitState::Pack ? GOLDEN_RABBIT_PARTICLE : CHOCOLATE_RABBIT_PARTICLE);
    ReportCollected(isEmit, isCountAsObjective);
    Events().BroadcastEvent(ETypeEvent::OnRabbitCollect);
    DisableSceneObject();
}

}  // namespace yumbo
