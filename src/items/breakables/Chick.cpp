/*
 * Shows a chick's hatching as a picture for each number of hits left.
 */
#include "items/breakables/Chick.h"

#include "engine/anim/Animation.h"

namespace yumbo {
namespace {

constexpr int kHits = 4;

}  // namespace

void Chick::ResetItem() {
    SetHits(kHits);
    ShowItemSprite(kHits - 1);
}

void Chick::ShowHit(int hitsLeft) {
    // With 3 hits left it shows picture 2, and with 1 left picture 0, the goal picture.
    ShowItemSprite(hitsLeft - 1);
    _animation->Play(kHitAnimation);
}

void Chick::DestroyItem(bool isEmit, bool isCountAsObjective) {
    ReportCollected(isEmit, isCountAsObjective);
    DisableSceneObject();
}

}  // namespace yumbo
