/*
 * Turns a number of layers into hits, pictures and clips, always keeping one hit more than there
 * are layers.
 */
#include "items/crates/Lego.h"

#include "engine/anim/Animation.h"
#include "engine/scene/Node.h"

namespace yumbo {

void Lego::SetPieceCount(int pieceCount) {
    pieceCount = Checked(pieceCount, 0, kMaxLayers);
    // The extra hit is for the bare crate: 2 layers take 3 hits.
    SetHits(pieceCount + 1);
    ShowLayers(pieceCount);
}

void Lego::ShowHit(int hitsLeft) {
    SpawnEffect(PUMPKEN_SLICE_PARTICLE);
    // With 2 hits left, 1 layer still shows. The argument must be at least 1, as the layer count
    // also indexes the clip names.
    ShowLayers(hitsLeft - 1);
}

void Lego::ShowLayers(int pieceCount) {
    for (int i = 0; i < std::ssize(_childs); ++i) _childs[i]->SetActive(i < pieceCount);
    _animation->Play(kAnimationNames[pieceCount]);
}

void Lego::DestroyItem(bool isEmit, bool isCountAsObjective) {
    if (isEmit) CreateParticle();
    ReportCollected(isEmit, isCountAsObjective);
    DisableSceneObject();
}

}  // namespace yumbo
