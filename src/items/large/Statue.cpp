/*
 * Counts hits from distinct collectors, shows one more crack for each, and on the last frees the
 * cells and lets the explosion clip disable the object.
 */
#include "items/large/Statue.h"

#include "engine/anim/Animation.h"
#include "engine/gfx/SpriteRenderer.h"

namespace yumbo {

void Statue::SetItem() {
    _blastCount = 0;
    _spriteRenderer->SetSprite(_statueSprites.front());
}

bool Statue::OnCollectItem(ICellController&, bool isEmit, Item* collectorItem) {
    if (!IsNewCollector(collectorItem)) return false;
    // Hits 1 and 2 give the sprite index for Upgrade. The third fails 3 < 3, so the index stays
    // inside _statueSprites.
    if (++_blastCount < kStages) {
        Upgrade();
    } else {
        SpawnEffect(EXPLOSION_PARTICLE_NAME);
        DestroyItem(isEmit, true);
    }
    return false;
}

void Statue::Upgrade() {
    _animation->Play(UPGRADE_ANIMATION_NAME);
    SpawnEffect(UPGRADE_PARTICLE_NAME);
    _spriteRenderer->SetSprite(_statueSprites[_blastCount]);
}

void Statue::DestroyItem(bool, bool isCountAsObjective) {
    // The cells are freed at once, while the explosion is still playing.
    FreeCells();
    ReportWithoutFlight(isCountAsObjective);
    _animation->Play(EXPLOSION_ANIMATION_NAME);
}

}  // namespace yumbo
