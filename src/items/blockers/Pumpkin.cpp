/*
 * Shows a pumpkin's damage from the number of hits it has left, and reports it when destroyed.
 * ResetPumpkin and ShowHit both draw through ShowLayers, so a reset also puts out the glow of a
 * used pumpkin.
 */
#include "items/blockers/Pumpkin.h"

#include "engine/scene/Node.h"
#include "gameflow/api/IAudioManager.h"

namespace yumbo {
namespace {

constexpr int kHits = 3;

}  // namespace

void Pumpkin::ResetPumpkin() {
    SetHits(kHits);
    ShowLayers(kHits);
}

void Pumpkin::ShowHit(int hitsLeft) {
    // Of three hits, the first leaves 2 and the second leaves 1.
    const bool isFirstHit = hitsLeft == kHits - 1;
    if (isFirstHit) SpawnEffect(FACE_PARTICLE_NAME);
    PlaySound(isFirstHit ? EClipName::PumpkinFirstHit : EClipName::PumpkinSecondHit);
    ShowLayers(hitsLeft);
    PlayElasticAnimation();
}

void Pumpkin::ShowLayers(int hitsLeft) {
    // Pictures count down with the hits: 3 left shows picture 2, and 1 left shows picture 0, which
    // is also the goal picture.
    ShowItemSprite(hitsLeft - 1);
    _eyesParticle->SetActive(hitsLeft == 1);
    _changeToEyesParticle->SetActive(hitsLeft == 1);
}

void Pumpkin::DestroyItem(bool isEmit, bool isCountAsObjective) {
    if (isEmit) {
        SpawnEffect(DESTROY_PARTICLE_NAME);
        PlaySound(EClipName::PumpkinBlast);
    }
    ReportCollected(isEmit, isCountAsObjective);
    Events().BroadcastEvent(ETypeEvent::OnPumpkinCollect);
    DisableSceneObject();
}

}  // namespace yumbo
