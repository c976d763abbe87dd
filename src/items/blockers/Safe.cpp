/*
 * Opens a chained safe at the first hit and destroys it at the second. SetItem restores both hits
 * and plays the idle clip, which shuts the door again.
 */
#include "items/blockers/Safe.h"

#include "engine/anim/Animation.h"
#include "engine/core/Random.h"

namespace yumbo {

void Safe::SetItem() {
    SetHits(2);
    _animation->Play(ANIMATION_IDLE);
}

void Safe::Upgrade() {
    SpawnEffect(PARTICLE_UPGRADE);
    _animation->Play(ANIMATION_UPGRADE);
    // The opposite move to gum's: out of the fill place and into the inside one.
    _parentCell->ClearItem(this);
    _parentCell->AttachInsideItem(this, true);
}

void Safe::DestroyItem(bool isEmit, bool isCountAsObjective) {
    if (isEmit) SpawnEffect(PARTICLE_DESTROY);
    ReportWithoutFlight(isCountAsObjective);
    DisableSceneObject();
}

void Safe::ShakeInvalid() {
    // A shake is dropped while another clip plays, so it cannot interrupt the opening.
    if (!_animation->IsPlaying()) Breakable::ShakeInvalid();
}

// Queued, so that a landing never cuts the door's swing short.
void Safe::PlayElasticAnimation() {
    _animation->PlayQueued(ELASTIC_ANIMATION_NAMES[Random::Index(ELASTIC_ANIMATION_NAMES.size())]);
}

}  // namespace yumbo
