/*
 * Shows the machine's charge with lamps, drum and foam, and leaves the bubbles' flights to the
 * visual manager. Fire passes on the target cells without a callback, while OnWaveFired supplies
 * the one landing callback and starts the movement. A misfire plays the same blowing animation and
 * effect, but creates no bubbles.
 */
#include "items/generators/BubbleGenerator.h"

#include "engine/anim/Animation.h"
#include "engine/core/Random.h"
#include "engine/scene/Node.h"
#include "gameflow/api/IAudioManager.h"
#include "items/overlays/Bubble.h"
#include "presentation/api/IVisualManager.h"

namespace yumbo {
namespace {

constexpr float kMinFlightDelay = 0.15f;
constexpr float kMaxFlightDelay = 0.35f;

}  // namespace

void BubbleGenerator::SetData() {
    ShowItemSprite(0);
    StartEmitting();
}

void BubbleGenerator::ShowCharge(int step) {
    // Lamps add up: step 2 lights entries 0 and 1, and step 0 puts them all out.
    for (int i = 0; i < std::ssize(_lamps); ++i) _lamps[i]->SetActive(i < step);
    _bubbleParticle->SetActive(step >= 2);
    if (step == 0) {
        _rotationEffectAnimation->Stop();
        return _animation->Play(BUBBLE_GENERATOR_IDLE_ANIMATION);
    }

    PlaySound(EClipName::WasherHit);
    // Returns before the drum is touched, so it keeps the turn that the previous step gave it.
    if (step == kHitsToArm) return _animation->Play(BUBBLE_GENERATOR_LAST_SHAKE_ANIMATION);
    _animation->Play(BUBBLE_GENERATOR_Collect_ANIMATION);
    // Only step 2 goes on shaking after its hit clip, and it also turns the drum at the faster
    // rate.
    if (step == 2) _animation->PlayQueued(BUBBLE_GENERATOR_SHAKE_ANIMATION);
    _rotationEffectAnimation->Play(step == 2 ? FAST_ROTATE_ANIMATION : ROTATE_ANIMATION);
}

void BubbleGenerator::Fire(std::span<const GridIndex> targets) {
    PlaySound(EClipName::WasherGenerate);
    Visuals().CreateBubbles(targets, Position(), {}, false);
    BubbleMoveAnimations();
}

void BubbleGenerator::BubbleMoveAnimations() {
    _animation->Play(GENERAT_BUBBLE_ANIMATION);
    SpawnEffect(Bubble::JUST_BUBBLE_PARTICLE_NAME);
}

// The visual manager plants the bubbles itself, and reports the whole wave as one landing.
void BubbleGenerator::OnWaveFired() {
    // No cells are passed this time, only the callback for the wave. It has to be handed over
    // before the movement starts on the next line.
    Visuals().CreateBubbles({}, Position(), Landing({}), false);
    Visuals().StartMoveBubbleItems(Random::Range(kMinFlightDelay, kMaxFlightDelay));
}

void BubbleGenerator::OnGoalCovered() { Events().BroadcastEvent(ETypeEvent::OnAllBubbleCreated); }

}  // namespace yumbo
