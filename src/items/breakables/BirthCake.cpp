/*
 * Steps the cake through its clips as hits land, then collects it.
 */
#include "items/breakables/BirthCake.h"

#include "engine/anim/Animation.h"

namespace yumbo {
namespace {

constexpr int kHits = BirthCake::kAnimations.size();

}  // namespace

void BirthCake::ResetItem() {
    SetHits(kHits);
    _animation->Play(kAnimations[0]);
}

// Of four hits, 3 left plays clip 1 and 1 left plays clip 3, so hitsLeft must not be 0.
void BirthCake::ShowHit(int hitsLeft) { _animation->Play(kAnimations[kHits - hitsLeft]); }

void BirthCake::DestroyItem(bool isEmit, bool isCountAsObjective) {
    ReportCollected(isEmit, isCountAsObjective);
    DisableSceneObject();
}

}  // namespace yumbo
