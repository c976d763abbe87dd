/*
 * Spends the first of two hits on unwrapping the gum and moving it within its cell, and the second
 * on destroying it.
 */
#include "items/blockers/Gum.h"

#include "framework/events/IEventManager.h"

namespace yumbo {

void Gum::ResetItem() {
    SetHits(2);
    ShowItemSprite(kWrapped);
}

void Gum::ShowHit(int) {
    SpawnEffect(GUMBOX_PARTICLE);
    Upgrade();
}

void Gum::Upgrade() {
    ShowItemSprite(kUnwrapped);
    PlayElasticAnimation();
    // The gum is cleared from its old place in the cell before it takes the fill place.
    _parentCell->ClearItem(this);
    _parentCell->AttachFillItem(this);
}

void Gum::DestroyItem(bool isEmit, bool isCountAsObjective) {
    if (isEmit) SpawnEffect(GUM_PARTICLE);
    ReportWithoutFlight(isCountAsObjective);
    Events().BroadcastEvent(ETypeEvent::OnGumCollect);
    DisableSceneObject();
}

}  // namespace yumbo
