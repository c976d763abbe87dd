/*
 * Plays one snow state for each hit taken and destroys the item at the last. The clip list also
 * sets the number of hits, so the two stay equal.
 */
#include "items/blockers/Snowy.h"

#include "engine/anim/Animation.h"
#include "gameflow/api/IAudioManager.h"

namespace yumbo {

void Snowy::ResetItem() {
    SetHits(SNOWY_ANIMATIONS.size());
    _animation->Play(SNOWY_ANIMATIONS.front());
}

void Snowy::ShowHit(int hitsLeft) {
    // With four clips, 3 hits left plays clip 1 and 1 left plays clip 3; 0 would index past the
    // end.
    _animation->PlayQueued(SNOWY_ANIMATIONS[SNOWY_ANIMATIONS.size() - hitsLeft]);
    SpawnEffect(SNOWY_PARTICLE);
}

void Snowy::DestroyItem(bool isEmit, bool isCountAsObjective) {
    if (isEmit) SpawnEffect(EXPLOSION_PARTICLE);
    ReportWithoutFlight(isCountAsObjective);
    DisableSceneObject();
}

void Snowy::ShakeInvalid() {
    PlaySound(EClipName::InvalidMove);
    if (!_animation->IsPlaying()) _animation->Play(INVALID_ANIMATION_NAME);
}

}  // namespace yumbo
