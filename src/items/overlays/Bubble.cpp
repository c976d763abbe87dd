/*
 * Bursts a bubble on its first hit, reports it to the goals and the event listeners, and animates
 * bubbles that are blown during play.
 */
#include "items/overlays/Bubble.h"

#include "engine/anim/Animation.h"

namespace yumbo {
namespace {

constexpr std::array CLIP_NAMES{EClipName::BubbleBlast1, EClipName::BubbleBlast2, EClipName::BubbleBlast3,
                                EClipName::BubbleBlast4};
constexpr int kOverEveryRow = 350;

}  // namespace

bool Bubble::OnCollectItem(ICellController&, bool isEmit, Item*) {
    DestroyItem(isEmit, true);
    return true;
}

void Bubble::DestroyItem(bool isEmit, bool isCountAsObjective) {
    if (isEmit) SpawnEffect(BUBBLE_PARTICLE_NAME);
    PlayAnyOf(CLIP_NAMES);
    ReportCollected(isEmit, isCountAsObjective);
    Events().BroadcastEvent(ETypeEvent::OnBubbleCollect);
    // Last, since the steps before it still use the live object.
    DisableSceneObject();
}

// The row is ignored, so a bubble keeps one order wherever it falls.
void Bubble::SetSortLayer(int) { SetSortingOrder(kOverEveryRow); }

void Bubble::PlayChangeToNormalBubbleAnimation() {
    // Placed first, so that the particles and the clip start at the new cell.
    SetPositionInstantly(*_parentCell);
    BornOnBubbleGeneratorParticle();
    _animation->Play(CHANGE_TO_NORMAL_ANIMATION);
}

}  // namespace yumbo
